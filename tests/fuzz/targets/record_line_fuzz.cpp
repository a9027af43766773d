// Any bytes as a learning-record file a player may have edited: the file is
// read line by line and every line parsed. Each byte of the file is handed
// out in exactly one line; a good line holds only what a line can carry; and
// the line the writer builds from a good line reads back as the same line.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "learning/record.h"
#include "learning/record_file.h"

namespace {

bool carried(const char* text, size_t limit, bool may_be_empty) {
  const size_t n = std::strlen(text);
  if (n > limit || (n == 0 && !may_be_empty)) return false;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool same(const RecordLine& a, const RecordLine& b) {
  return a.time == b.time && a.mode == b.mode && a.result == b.result && a.first == b.first &&
         std::strcmp(a.material_id, b.material_id) == 0 && std::strcmp(a.key, b.key) == 0 &&
         std::strcmp(a.typed, b.typed) == 0;
}

void check_good_line(const RecordLine& line) {
  FUZZ_CHECK(line.mode >= 1 && line.mode < MODE_COUNT);
  FUZZ_CHECK(line.result >= 1 && line.result <= 11);
  FUZZ_CHECK(line.first == 0 || line.first == 1);
  FUZZ_CHECK(carried(line.material_id, RECORD_ID_LIMIT, false));
  FUZZ_CHECK(carried(line.key, RECORD_KEY_LIMIT, false));
  FUZZ_CHECK(carried(line.typed, RECORD_TYPED_LIMIT, true));
  char built[RECORD_LINE_CAPACITY];
  FUZZ_CHECK(build_record_line(built, line.time, line.material_id, line.key, line.mode, line.first != 0, line.typed,
                               line.result));
  RecordLine again;
  FUZZ_CHECK(parse_record_line(built, &again));
  FUZZ_CHECK(same(line, again));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_entry_reports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes as one line, as the replay of a line logged in play sees it.
  RecordLine line;
  if (parse_record_line(reinterpret_cast<const char*>(data), size, &line)) check_good_line(line);

  // The bytes as a whole file.
  const char* const path = "fuzz-record-line.txt";
  std::FILE* f = std::fopen(path, "wb");
  FUZZ_CHECK(f != nullptr);
  FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);
  RecordFileReader reader;
  FUZZ_CHECK(reader.open(path));
  RecordFileReader::Line text{};
  size_t handed_out = 0;
  while (reader.next(&text)) {
    handed_out += text.raw_length;
    FUZZ_CHECK(text.length <= text.raw_length);
    if (parse_file_line(text, &line)) {
      FUZZ_CHECK(!text.too_long && text.length <= RECORD_LINE_LIMIT);
      check_good_line(line);
    }
  }
  FUZZ_CHECK(!reader.read_failed());
  FUZZ_CHECK(handed_out == size);
  reader.close();
  return 0;
}
