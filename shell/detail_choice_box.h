#pragma once
// The kanji details of a question: across the top of the screen the kanji
// of the look-alike group that holds the asked kanji, one large glyph each,
// with a frame around the selected one; below, the selected kanji's keyword,
// reading and texts (its mnemonic story, meaning notes and remarks). Left
// and right (and TAB) move the selection through the group; every other key
// goes on to the answer fields under the box, which stay visible and take
// the player's typing.

#include <cstdint>

#include "shell/paged_message_box.h"

// The kanji a detail box shows: a group of look-alikes, and what the box
// draws and writes of each. The kanji tables of the learning folder provide
// it (learning/kanji_lesson_group.h); the box only reads it. Every text is
// null for an index past the group.
class KanjiGroup {
 public:
  virtual ~KanjiGroup() = default;
  virtual uint32_t count() const = 0;
  virtual const char* kanji(uint32_t i) const = 0;
  virtual const char* keyword(uint32_t i) const = 0;
  virtual const char* reading(uint32_t i) const = 0;
  // Text k under the head line of kanji i (its story, meaning notes and
  // remarks, in that order); null after the last.
  virtual const char* text(uint32_t i, uint32_t k) const = 0;
};

// Whether a kanji of the group may be selected.
class ChoiceAcceptance {
 public:
  virtual ~ChoiceAcceptance() = default;
  virtual bool accepts(const char* kanji) const = 0;
};

class DetailChoiceBox : public PagedMessageBox {
 public:
  // acceptance: null lets every kanji be selected.
  explicit DetailChoiceBox(const ChoiceAcceptance* acceptance = nullptr) : acceptance(acceptance) {}

  bool uses_proportional_font() const override { return true; }
  int32_t rows() const override { return 8; }
  int32_t cols() const override { return 30; }
  int32_t x() const override { return 64; }
  int32_t y() const override { return 96; }
  bool shows_all_at_once() const override { return true; }
  bool single_page() const override { return true; }
  // The head line "  keyword -- reading", then each text after an empty line.
  void fill() override;

  void on_key(int key) override;
  // The screen below keeps moving, then the box's own update.
  void update() override;
  // The screens below, the box and its decoration, the answer fields, the
  // strip of kanji and the frame around the selected one.
  void draw() override;

  // The marker picture on the box's top-left corner.
  void draw_decoration();
  // Opens the box over parent on record `selected` of the group.
  void run_with_choices(ScreenBase* over, const KanjiGroup* group, uint32_t selected_record);
  // Shows the selected record from the start.
  void refresh();
  bool may_select(uint32_t i) const;

  const ChoiceAcceptance* acceptance;
  const KanjiGroup* choices = nullptr;
  uint32_t selected = 0;

 private:
  uint32_t count() const { return choices != nullptr ? choices->count() : 0; }
};
