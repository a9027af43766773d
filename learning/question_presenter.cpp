/*
 * Looks up a material's two presentation numbers and runs the fixed-size question list. The list
 * keeps two counts: its own presenters taken by add, and the places filled in the asking order,
 * which push takes too. Reading moves a separate position along that order, and clear sets all
 * three back to 0.
 */
#include "learning/question_presenter.h"

#include <cstring>

const PresenterClass g_base_presenter_class;

namespace {

struct MaterialConstants {
  const char* material_id;
  PresenterConstants constants;
};

constexpr MaterialConstants MATERIAL_CONSTANTS[] = {
    {"readings", {10, 2}}, {"kanjikey", {4, 2}},  {"specread", {8, 2}},  {"nhspecrd", {8, 2}},
    {"specmean", {8, 2}},  {"compread", {12, 2}}, {"nhcomprd", {12, 2}}, {"compmean", {12, 2}},
    {"pureread", {9, 2}},  {"simphira", {8, 2}},  {"easykata", {6, 2}},  {"hirafill", {3, 5}},
    {"katafill", {2, 5}},  {"loanfill", {2, 2}},  {"gramform", {5, 2}},  {"gramprmr", {5, 2}},
    {"verbform", {5, 2}},  {"kanaintr", {11, 5}}, {"textfill", {11, 5}}, {"kataroma", {2, 2}},
    {"hiraroma", {3, 2}},  {"wapuro", {2, 5}},    {"kanatype", {11, 5}},
};
static_assert(sizeof MATERIAL_CONSTANTS / sizeof MATERIAL_CONSTANTS[0] == 23);

}  // namespace

PresenterConstants presenter_constants(const char* material_id) {
  if (material_id != nullptr) {
    for (const MaterialConstants& m : MATERIAL_CONSTANTS) {
      if (std::strcmp(m.material_id, material_id) == 0) return m.constants;
    }
  }
  return {4, 2};
}

QuestionQueue::QuestionQueue(const PresenterClass* kind) { set_presenter_class(kind); }

// Reaches all 100 own slots, used or not, so add need not set the class. Presenters pushed from
// elsewhere keep theirs.
void QuestionQueue::set_presenter_class(const PresenterClass* kind) {
  for (QuestionPresenter& p : presenters_) p.set_presenter_class(kind);
}

QuestionPresenter* QuestionQueue::next() {
  if (read_position_ >= order_count_) return nullptr;
  return order_[read_position_++];
}

// The slots keep their contents, but the next add reuses the first one, so pointers handed out
// earlier then show the new question.
void QuestionQueue::clear() {
  order_count_ = 0;
  read_position_ = 0;
  presenter_count_ = 0;
}

void QuestionQueue::push(QuestionPresenter* presenter) {
  if (order_count_ >= CAPACITY) return;
  order_[order_count_++] = presenter;
}

// Pushed presenters use up places too: after 30 pushes, 70 adds succeed.
QuestionPresenter* QuestionQueue::add(MaterialEntry* entry, uint32_t mode) {
  // A question that could not join the asking order is not handed out.
  if (presenter_count_ >= CAPACITY || order_count_ >= CAPACITY) return nullptr;
  QuestionPresenter* p = &presenters_[presenter_count_];
  p->set_mode(mode);
  p->set_entry(entry);
  push(p);
  presenter_count_ += 1;
  return p;
}
