/*
 * Files the quiz activity's reports as requests in one shared slot, pending, which process() is
 * asked to carry out at once, before the battle's after-tick runs.
 */
#include "battle/answer_interface.h"

#include "learning/question_presenter.h"

void AnswerInterface::want_strike() {
  pending = ANSWER_PENDING_STRIKE;
  process();
}

void AnswerInterface::want_counter() {
  pending = ANSWER_PENDING_COUNTER;
  process();
}

void AnswerInterface::want_end() {
  pending = ANSWER_PENDING_END;
  process();
}

void AnswerInterface::on_right() {
  want_strike();
  after_tick();
}

void AnswerInterface::on_wrong() {
  want_counter();
  after_tick();
}

void AnswerInterface::on_corrected() {
  // No request is filed here; the interface stops listening before the after-tick runs.
  deactivate();
  after_tick();
}

void AnswerInterface::on_relay() {
  want_end();
  after_tick();
}

Activity* AnswerInterface::signal_target() const { return link_target != nullptr ? link_target->activity() : nullptr; }

void AnswerInterface::activate() {
  // Facing the hero again drops a request still waiting from before.
  active = 1;
  pending = ANSWER_PENDING_NONE;
}
