#pragma once
// A chosen question on its way to the battle: the entry to ask and the mode
// it was chosen with, presented through its material's quiz activity. Also
// the question lists of at most 100 questions.

#include <array>
#include <cstdint>

class Activity;
class AnswerInterface;
class SceneObject;
class MaterialEntry;
class QuestionPresenter;

// Presentation modes.
inline constexpr uint32_t PRESENT_OWN = 0;     // a marked or best-due item, or a fill trainer's draw
inline constexpr uint32_t PRESENT_RANDOM = 2;  // a random item
inline constexpr uint32_t PRESENT_TEST = 3;    // a test question
inline constexpr uint32_t PRESENT_NEW = 4;     // an item not yet introduced

// How the questions of one material are presented: the battle's static quiz
// activity of the material, how a question is loaded into it, and the two
// numbers the battle reads for the material. The battle system provides one
// for each material; the base has no activity.
class PresenterClass {
 public:
  constexpr PresenterClass(int32_t first = 4, int32_t second = 2) : first_(first), second_(second) {}
  virtual ~PresenterClass() = default;
  virtual Activity* activity() const { return nullptr; }
  // Hands the activity the question's entry and the battle's three values:
  // the asking enemy's answer interface, the scene object the answer fields
  // stand over (the hero) and the one the question stands over (the enemy).
  virtual void load_activity(const QuestionPresenter&, AnswerInterface*, const SceneObject*,
                             const SceneObject*) const {}
  int32_t first_constant() const { return first_; }
  int32_t second_constant() const { return second_; }

 private:
  int32_t first_;
  int32_t second_;
};

extern const PresenterClass g_base_presenter_class;

// The two presentation numbers of a material ("simphira" names its first
// provider's); {4, 2} for an unknown id.
struct PresenterConstants {
  int32_t first;
  int32_t second;
};
PresenterConstants presenter_constants(const char* material_id);

class QuestionPresenter {
 public:
  QuestionPresenter() = default;
  explicit QuestionPresenter(const PresenterClass* kind) : class_(kind != nullptr ? kind : &g_base_presenter_class) {}

  Activity* activity() const { return class_->activity(); }
  void load_activity(AnswerInterface* target, const SceneObject* context, const SceneObject* extra) const {
    class_->load_activity(*this, target, context, extra);
  }
  int32_t first_constant() const { return class_->first_constant(); }
  int32_t second_constant() const { return class_->second_constant(); }
  uint32_t mode() const { return mode_; }
  void set_mode(uint32_t mode) { mode_ = mode; }
  MaterialEntry* entry() const { return entry_; }
  void set_entry(MaterialEntry* entry) { entry_ = entry; }
  const PresenterClass* presenter_class() const { return class_; }
  void set_presenter_class(const PresenterClass* kind) { class_ = kind != nullptr ? kind : &g_base_presenter_class; }

 private:
  const PresenterClass* class_ = &g_base_presenter_class;
  uint32_t mode_ = 0;
  MaterialEntry* entry_ = nullptr;
};

// A question list: up to 100 questions in asking order, either its own
// presenters (add) or presenters taken elsewhere (push).
class QuestionQueue {
 public:
  static constexpr int32_t CAPACITY = 100;

  explicit QuestionQueue(const PresenterClass* kind = &g_base_presenter_class);
  QuestionQueue(const QuestionQueue&) = delete;
  QuestionQueue& operator=(const QuestionQueue&) = delete;

  // The next question in order, or null at the end.
  QuestionPresenter* next();
  bool at_end() const { return read_position_ >= order_count_; }
  void rewind() { read_position_ = 0; }
  void clear();
  // Appends a presenter; ignored when the list is full.
  void push(QuestionPresenter* presenter);
  // Takes the next own presenter for the entry and appends it; null when all
  // 100 are used or the list is full.
  QuestionPresenter* add(MaterialEntry* entry, uint32_t mode);

  int32_t order_count() const { return order_count_; }
  int32_t presenter_count() const { return presenter_count_; }
  int32_t read_position() const { return read_position_; }
  QuestionPresenter* at(int32_t i) const { return i >= 0 && i < order_count_ ? order_[i] : nullptr; }
  void set_presenter_class(const PresenterClass* kind);

 private:
  std::array<QuestionPresenter, CAPACITY> presenters_{};
  int32_t presenter_count_ = 0;
  std::array<QuestionPresenter*, CAPACITY> order_{};
  int32_t read_position_ = 0;
  int32_t order_count_ = 0;
};
