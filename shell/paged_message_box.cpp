/*
 * Breaks added texts into lines that fit the box and serves them to the base class page by page.
 * add sends a text to the wrapping and null to page_break; both end in append_line, which keeps
 * each line and its pointer at the same index. A page is only a number: its lines start at page
 * times lines_per_page, so the padding of page_break and the paging must use the same size. Two
 * chained variants run another screen after the text.
 */
#include "shell/paged_message_box.h"

#include <cstring>

#include "platform/font.h"

PagedMessageBox::PagedMessageBox() {
  lines_.reserve(capacity_);
  line_pointers_.reserve(capacity_);
}

const char* const* PagedMessageBox::page_lines() const {
  const uint32_t offset = static_cast<uint32_t>(page_offset());
  if (offset >= line_count()) return nullptr;
  return line_pointers_.data() + offset;
}

int32_t PagedMessageBox::page_line_count() const {
  const uint32_t offset = static_cast<uint32_t>(page_offset());
  if (offset >= line_count()) return 0;
  const int32_t left = static_cast<int32_t>(line_count() - offset);
  const int32_t fits = shows_all_at_once() ? box_rows() : box_rows() - 1;
  return left < fits ? left : fits;
}

void PagedMessageBox::first_page() {
  // fill runs at every opening and the lines are not cleared here, so a fill that adds texts has
  // to clear the old ones or they pile up.
  fill();
  page = 0;
}

void PagedMessageBox::next_page() { page += 1; }

bool PagedMessageBox::is_last_page() const {
  // With 7 lines a page, 14 lines end on page 1 (2 * 7 >= 14), while 15 lines need page 2.
  return (page + 1) * static_cast<uint32_t>(lines_per_page()) >= line_count();
}

int32_t PagedMessageBox::lines_per_page() const {
  return single_page() ? static_cast<int32_t>(line_count()) : MessageBox::lines_per_page();
}

int32_t PagedMessageBox::page_offset() const { return lines_per_page() * static_cast<int32_t>(page); }

void PagedMessageBox::append_line(std::unique_ptr<char[]> line) {
  if (line_count() == capacity_) {
    capacity_ *= 2;
    lines_.reserve(capacity_);
    line_pointers_.reserve(capacity_);
  }
  // Taken before the move, which leaves line empty. The characters stay where they are when the
  // vectors grow.
  line_pointers_.push_back(line.get());
  lines_.push_back(std::move(line));
}

void PagedMessageBox::append_text(const char* bytes, size_t length) {
  std::unique_ptr<char[]> line(new char[length + 1]);
  if (length > 0) std::memcpy(line.get(), bytes, length);
  line[length] = '\0';
  append_line(std::move(line));
}

int32_t PagedMessageBox::char_width(const char* p, int32_t* bytes) const {
  if (find_glyph16(p) != nullptr) {
    *bytes = 2;
    return 16;
  }
  *bytes = 1;
  return uses_proportional_font() ? g_font_set.proportional_width(static_cast<uint8_t>(*p)) : 16;
}

void PagedMessageBox::add_wrapped(const char* text) {
  const char* source = text != nullptr ? text : "";
  const int32_t line_width = cols() * 16;
  std::string current;
  int32_t used = 0;
  if (*source == '\0') {
    append_text("", 0);
    return;
  }

  const char* pos = source;
  while (*pos != '\0') {
    // A word: its first character whatever it is, then up to the next blank;
    // a hyphen ends the word after itself.
    const char* end = pos;
    int32_t width = 0;
    // A blank stays with the word after it: "a b" is taken as "a" and " b", so the spacing
    // survives when the words are joined.
    for (bool first = true; *end != '\0' && (first || *end != ' '); first = false) {
      int32_t bytes = 0;
      width += char_width(end, &bytes);
      const bool hyphen = *end == '-';
      end += bytes;
      if (hyphen) break;
    }

    if (width > line_width) {
      // Too long for any line: cut it at the room left (or at a whole line
      // when too little is left), the rest being the next word.
      int32_t limit = line_width - used;
      if (limit < g_font_set.widest) limit = line_width;
      const char* cut = pos;
      int32_t cut_width = 0;
      while (cut < end) {
        int32_t bytes = 0;
        const int32_t w = char_width(cut, &bytes);
        if (cut_width + w > limit) break;
        cut_width += w;
        cut += bytes;
      }
      if (cut == pos) {
        // Not even one character fits the limit: it goes alone, onto a new
        // line when this one has something, so that the wrap always moves.
        int32_t bytes = 0;
        cut_width = char_width(cut, &bytes);
        cut += bytes;
      }
      end = cut;
      width = cut_width;
    }

    if (used + width > line_width && !current.empty()) {
      append_text(current.data(), current.size());
      current.clear();
      used = 0;
      const bool all_blanks = [&] {
        for (const char* p = pos; p < end; ++p)
          if (*p != ' ') return false;
        return true;
      }();
      // The blank before a word is dropped at a wrap, together with its width; blanks that open
      // the text are kept, since current is still empty then.
      while (pos < end && *pos == ' ') {
        int32_t bytes = 0;
        width -= char_width(pos, &bytes);
        ++pos;
      }
      if (all_blanks) {
        // No line starts with a blank.
        while (*end == ' ') ++end;
        pos = end;
        continue;
      }
    }

    current.append(pos, static_cast<size_t>(end - pos));
    used += width;
    pos = end;
  }
  append_text(current.data(), current.size());
}

void PagedMessageBox::page_break() {
  // On a single page lines_per_page is the line count itself, so padding to a multiple of it would
  // add nothing.
  if (single_page() || shows_all_at_once()) {
    append_text("", 0);
    return;
  }
  // 3 lines of 7 get 4 empty ones; a page just filled gets none, so a break there adds no blank
  // page.
  const uint32_t per_page = static_cast<uint32_t>(lines_per_page());
  if (per_page == 0) return;
  while (line_count() % per_page != 0) append_text("", 0);
}

PagedMessageBox& PagedMessageBox::add(const char* text) {
  if (text == nullptr) {
    page_break();
  } else {
    add_wrapped(text);
  }
  return *this;
}

void PagedMessageBox::clear() {
  lines_.clear();
  line_pointers_.clear();
}

void RunningSceneMessageBox::update() {
  if (parent != nullptr) parent->late_update_tree();
  PagedMessageBox::update();
}

// ---- Chained boxes -------------------------------------------------------------

void ChainedPagedMessageBox::first_page() {
  started = 0;
  PagedMessageBox::first_page();
}

void ChainedPagedMessageBox::update() {
  // Checked before the typing, or the follow-up would be run again on the last page, which is
  // still fully shown.
  if (started) {
    close();
    return;
  }
  PagedMessageBox::update();
  if (is_last_page() && all_shown()) follow_up_hook();
}

void ChainedPagedMessageBox::follow_up_hook() {
  if (follow_up == nullptr) return;
  follow_up->run(this);
  started = 1;
}

void ClosingChainedPagedMessageBox::first_page() {
  closed = 0;
  PagedMessageBox::first_page();
}

void ClosingChainedPagedMessageBox::close() {
  closed = 1;
  PagedMessageBox::close();
}

void ClosingChainedPagedMessageBox::on_key(int key) {
  PagedMessageBox::on_key(key);
  // closed is set by close(), which the base on_key reaches on the last page; a Space that only
  // reveals or turns the page leaves it 0 and starts nothing.
  if (key == ' ' && closed) follow_up_hook();
}

void ClosingChainedPagedMessageBox::follow_up_hook() {
  if (follow_up != nullptr) follow_up->run(parent);
}
