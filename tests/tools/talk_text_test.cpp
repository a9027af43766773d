// The talk compiler's reader and checks: what a region file may hold, what
// it refuses (with the file and line), and the sources it writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/talk/talk_text.h"

namespace fs = std::filesystem;

namespace {

// Parses under the made-up file name x.talk, which is why the expected errors start with "x.talk:"
// and a line number. The parsed talks are dropped.
std::vector<std::string> errors_of(const std::string& text) {
  std::vector<std::string> errors;
  parse_talk_text(text, "x.talk", &errors);
  return errors;
}

// Puts one error on a line, for failure messages and for searching several errors without relying
// on their order.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Replaces a file that already exists, which TalkFolder::write relies on to swap a region's
// default text for a test's own.
void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as an empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder holding the eight region files, each with one talk of its own.
struct TalkFolder {
  fs::path dir;

  // The path holds the process id, so test programs running side by side do not share a folder.
  // Within one process each TalkFolder gets the same path, so two must not be alive at once: the
  // second would clear the files of the first. Tests that need a fresh folder close the scope of
  // the earlier one first.
  TalkFolder() {
    dir = fs::temp_directory_path() / ("quelmoor_talk_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int32_t r = 0; r < TALK_REGION_FILE_COUNT; ++r) {
      const std::string stem = TALK_REGION_FILES[r].stem;
      // The region's index ends the name, because a talk name may stand only once in the whole
      // folder while the text here is the same in each file.
      write_file(dir / (stem + ".talk"), "TalkHello" + std::to_string(r) + "\n  \"Hello!\"\n");
    }
  }
  ~TalkFolder() { fs::remove_all(dir); }
  void write(const std::string& leaf, const std::string& text) { write_file(dir / leaf, text); }
};

}  // namespace

TEST(TalkSource, reads_rows_verbatim_and_pages_in_order) {
  std::vector<std::string> errors;
  // The second talk fills its first page with five rows before the "--" line, as a break is
  // refused on a page that is not full. Its rows are indented by four blanks and the others by
  // two, so the depth of the indent does not matter.
  const std::vector<TalkSource> talks = parse_talk_text(
      "# a comment\n"
      "\n"
      "TalkIThinkTheresSomething\n"
      "  \"I think there's something \"\n"
      "  \"seriously wrong with my \"\n"
      "  \"partner.\"\n"
      "TalkNoneOfTheseTwits\n"
      "    \"None of these twits \"\n"
      "    \"b\"\n"
      "    \"c \"\n"
      "    \"d\"\n"
      "    \"e\"\n"
      "    --\n"
      "    \"\"quoted\" and a \\\"\n"
      "TalkNyan\n"
      "  \"\xE3\x83\x8B\xE3\x83\xA3\xE3\x83\xB3\"\n",  // ニャン
      "x.talk", &errors);
  EXPECT_TRUE(errors.empty()) << joined(errors);
  ASSERT_EQ(talks.size(), 3u);
  EXPECT_EQ(talks[0].name, "TalkIThinkTheresSomething");
  // The comment and the blank line above the name are counted too.
  EXPECT_EQ(talks[0].line, 3);
  EXPECT_EQ(talks[0].pages,
            (std::vector<std::vector<std::string>>{
                {"I think there's something ", "seriously wrong with my ", "partner."}}));
  ASSERT_EQ(talks[1].pages.size(), 2u);
  EXPECT_EQ(talks[1].pages[0].size(), 5u);
  // The blank before the closing quote belongs to the row and is not trimmed.
  EXPECT_EQ(talks[1].pages[0][2], "c ");
  // Everything between the first and the last quote is the row.
  EXPECT_EQ(talks[1].pages[1], (std::vector<std::string>{"\"quoted\" and a \\"}));
  // The rows are held in EUC-JP: each katakana in two bytes.
  EXPECT_EQ(talks[2].euc, (std::vector<std::vector<std::string>>{{"\xA5\xCB\xA5\xE3\xA5\xF3"}}));
}

TEST(TalkSource, refuses_what_a_talk_screen_cannot_show) {
  const std::string katakana = "\xE3\x83\x8B";  // ニ: three bytes in UTF-8, two in EUC-JP
  std::string fourteen, fifteen;
  for (int i = 0; i < 14; ++i) fourteen += katakana;
  // Fourteen katakana and a "!" make 14 * 2 + 1 = 29 bytes and fit, though the same row takes 43
  // bytes in UTF-8. Fifteen katakana make 30 and do not fit.
  fifteen = fourteen + katakana;
  struct Case {
    const char* what;
    std::string text;
    std::string error;  // a part of the one error expected; empty: none
  };
  const Case cases[] = {
      {"29 bytes fit", "TalkAsForTheOther\n  \"As for the other metals, they\"\n", ""},
      {"30 bytes do not", "TalkAsForTheOther\n  \"As for the other metals, they \"\n",
       "x.talk:2: TalkAsForTheOther: row of 30 bytes, at most 29"},
      {"bytes are counted in EUC-JP", "TalkNiNi\n  \"" + fourteen + "!\"\n", ""},
      {"in EUC-JP, fifteen katakana are 30 bytes", "TalkNiNi\n  \"" + fifteen + "\"\n",
       "x.talk:2: TalkNiNi: row of 30 bytes"},
      {"five rows fit", "TalkABCDE\n  \"A\"\n  \"B\"\n  \"C\"\n  \"D\"\n  \"E\"\n", ""},
      {"a sixth row does not", "TalkABCD\n  \"A\"\n  \"B\"\n  \"C\"\n  \"D\"\n  \"E\"\n  \"F\"\n",
       "x.talk:7: TalkABCD: more than 5 rows on a page"},
      {"an empty row", "TalkHello\n  \"Hello!\"\n  \"\"\n", "x.talk:3: TalkHello: empty row"},
      {"a row of blanks is empty", "TalkHello\n  \"Hello!\"\n  \"   \"\n", "x.talk:3: TalkHello: empty row"},
      {"a name with no text", "TalkHello\nTalkBye\n  \"Bye.\"\n", "x.talk:1: TalkHello has no text"},
      {"a break before the page is full", "TalkABC\n  \"A\"\n  \"B\"\n  --\n  \"C\"\n",
       "x.talk:4: TalkABC: a page break follows a full page"},
      {"a third page",
       "TalkAAAA\n  \"A\"\n  \"A\"\n  \"A\"\n  \"A\"\n  \"A\"\n  --\n  \"A\"\n  \"A\"\n  \"A\"\n  \"A\"\n"
       "  \"A\"\n  --\n  \"A\"\n",
       "x.talk:13: TalkAAAA: more than 2 pages"},
      {"a break at the end", "TalkAAAA\n  \"A\"\n  \"A\"\n  \"A\"\n  \"A\"\n  \"A\"\n  --\n",
       "x.talk:7: TalkAAAA ends with a page break"},
      {"a row without its quotes", "TalkHello\n  \"Hello!\"\n  Hello!\n", "x.talk:3: a row stands between double quotes"},
      {"a row before any name", "  \"Hello!\"\nTalkHello\n  \"Hello!\"\n", "x.talk:1: a row before the first"},
      {"a name that is no talk name", "Hello\n  \"Hello!\"\n", "x.talk:1: not a talk name: Hello"},
      {"a name with more on its line", "TalkHello there\n  \"Hello there!\"\n", "not a talk name"},
      {"a character EUC-JP lacks", "TalkPrice5\n  \"Price: 5 \xE2\x82\xAC\"\n",  // €
       "x.talk:2: not convertible to EUC-JP"},
      {"one-byte katakana", "TalkA\n  \"A \xEF\xBD\xB1\"\n", "x.talk:2: not convertible to EUC-JP"},  // ｱ
      {"a control character", "TalkHelloYou\n  \"Hello,\tyou\"\n", "x.talk:2: TalkHelloYou: control character"},
      {"a carriage return", "TalkHello\r\n  \"Hello!\"\n", "x.talk:1: carriage return"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = errors_of(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(errors.empty()) << c.what << ":\n" << joined(errors);
    } else {
      // One fault must give exactly one error, so a refused line may not set off more errors
      // further down. The assertion also keeps errors[0] from being read on an empty list.
      ASSERT_EQ(errors.size(), 1u) << c.what << ":\n" << joined(errors);
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
    }
  }
}

// The rule behind the table: "Talk", then at least the first four words of the text, or the whole
// text if it is shorter, each with a capital and without punctuation. A number or a region's name
// such as Kabu may end the name. A text without words, such as "...", is called Silence and needs
// a number.
TEST(TalkSource, names_are_the_first_words_of_the_text) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> pages;
    bool follows;
  };
  // The refused names are near misses. TalkHeyThat takes two words where the text has four,
  // TalkWell one of two, and TalkDontWasteMyKabu has the region where the fourth word belongs.
  // KabuCity and kabu show that the region's name must match exactly and stand last.
  const Case cases[] = {
      {"TalkHeyThatOnesMine", {{"Hey, that one's mine!"}}, true},
      {"TalkWelcomeToCastle", {{"Welcome to castle!"}}, true},
      {"TalkSurentisAFineStone", {{"Sure'n'tis a fine stone..."}}, true},
      {"TalkTheCellarsAreOff", {{"The cellars are off-limits."}}, true},
      {"TalkWithTHAT", {{"With THAT?"}}, true},
      {"TalkOURF", {{"O U R  F R E E D O M !"}}, true},
      {"TalkBringMe77Pieces2", {{"Bring me 77 pieces."}}, true},
      {"TalkPrice5", {{"Price: 5"}}, true},
      {"TalkWell1", {{"Well?"}}, true},
      {"TalkSilence11", {{"..."}}, true},
      {"TalkNyan", {{"\xE3\x83\x8B\xE3\x83\xA3\xE3\x83\xB3"}}, true},
      // A row end ends a word, and a name may take more words than four.
      {"TalkYoullNeedSomeToolsYouCanHaveMy1", {{"You'll need some tools.", "You can have my shovel."}}, true},
      {"TalkIHaveEverythingINeedNow", {{"I have everything I need now "}, {"to make your glaive."}}, true},
      {"TalkDontWasteMyTimeKabu", {{"Don't waste my time."}}, true},
      {"TalkHeyThatsMine", {{"Hey, that one's mine!"}}, false},
      {"TalkHeyThatOnesMines", {{"Hey, that one's mine!"}}, false},
      {"TalkHeyThat", {{"Hey, that one's mine!"}}, false},
      {"TalkDontWasteMyTimeKabuCity", {{"Don't waste my time."}}, false},
      {"TalkDontWasteMyTimekabu", {{"Don't waste my time."}}, false},
      {"TalkDontWasteMyKabu", {{"Don't waste my time."}}, false},
      {"TalkSilence", {{". . ."}}, false},
      {"TalkDots1", {{". . ."}}, false},
      {"TalkWell", {{"Well, then."}}, false},
      {"Talkwell", {{"Well?"}}, false},
      {"TalkWell?", {{"Well?"}}, false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(follows_naming_rule(c.name, c.pages, &why), c.follows) << c.name << ": " << why;
  }
  std::string why;
  // The table has already checked this verdict. Here the reason matters: it must mention the four
  // words to a writer whose name is too short, and spell out the expected words when the name does
  // not match the text.
  follows_naming_rule("TalkHeyThat", {{"Hey, that one's mine!"}}, &why);
  EXPECT_NE(why.find("four"), std::string::npos) << why;
  follows_naming_rule("TalkGoodbye", {{"Hey, that one's mine!"}}, &why);
  EXPECT_NE(why.find("HeyThatOnesMine"), std::string::npos) << why;
}

TEST(TalkSource, the_folder_holds_the_eight_regions_and_each_name_once) {
  {
    TalkFolder folder;
    std::vector<std::string> errors;
    const std::vector<TalkRegionSource> regions = read_talk_folder(folder.dir.string(), &errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    ASSERT_EQ(regions.size(), 8u);
    // Regions come back in the order of TALK_REGION_FILES, since TalkFolder wrote TalkHello3 into
    // the file of index 3.
    EXPECT_EQ(regions[3].talks.at(0).name, "TalkHello3");
  }
  {
    TalkFolder folder;
    // TalkHello1 already stands in castle.talk, the region of index 1, so the clash is between two
    // files. The copy in the later region is the one reported.
    folder.write("kabu.talk", "TalkHailKabu1\n  \"Hail Kabu!\"\n\nTalkHello1\n  \"Hello!\"\n");
    std::vector<std::string> errors;
    read_talk_folder(folder.dir.string(), &errors);
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_NE(errors[0].find("kabu.talk:4: TalkHello1 is defined twice"), std::string::npos) << errors[0];
  }
  {
    TalkFolder folder;
    // A missing region file and a .talk file that is no region are both reported by one read, so
    // the first fault does not end the reading.
    fs::remove(folder.dir / "castle.talk");
    folder.write("treasure.talk", "TalkGold\n  \"Gold!\"\n");
    std::vector<std::string> errors;
    read_talk_folder(folder.dir.string(), &errors);
    ASSERT_EQ(errors.size(), 2u) << joined(errors);
    EXPECT_NE(joined(errors).find("castle.talk: cannot be read"), std::string::npos) << joined(errors);
    EXPECT_NE(joined(errors).find("treasure.talk: not a region"), std::string::npos) << joined(errors);
  }
}

TEST(TalkSource, generated_sources_keep_region_and_file_order) {
  TalkFolder folder;
  // TalkB stands before TalkAQ so that output sorted by name would fail the order checks below.
  folder.write("castle.talk", "TalkB\n  \"B\"\nTalkAQ\n  \"A \\\"q\\\" \xE3\x83\x8B\"\n");
  std::vector<std::string> errors;
  const std::vector<TalkRegionSource> regions = read_talk_folder(folder.dir.string(), &errors);
  ASSERT_TRUE(errors.empty()) << joined(errors);

  const std::string ids = talk_ids_header(regions);
  // The blanks, the comma and the line end make the search match a whole entry and not the start
  // of a longer name.
  const size_t b = ids.find("  TalkB,\n");
  const size_t a = ids.find("  TalkAQ,\n");
  ASSERT_NE(b, std::string::npos) << ids;
  ASSERT_NE(a, std::string::npos) << ids;
  EXPECT_LT(ids.find("  TalkHello0,\n"), b);
  EXPECT_LT(b, a);
  EXPECT_LT(a, ids.find("  TalkHello2,\n"));
  // Eight default talks, less the one replaced in castle.talk, plus the two written there: 8 - 1 +
  // 2 = 9.
  EXPECT_NE(ids.find("TALK_COUNT = 9;"), std::string::npos) << ids;
  EXPECT_NE(ids.find("enum class TalkRegion : uint8_t {\n  HomeIsland,\n  Castle,\n"), std::string::npos) << ids;

  const std::string rows = talk_table_rows(regions);
  EXPECT_NE(rows.find("{\"TalkB\", TalkRegion::Castle, 1, {{1, {\"B\"}}}},"), std::string::npos) << rows;
  // Quotes and backslashes escaped, EUC-JP bytes in octal.
  EXPECT_NE(rows.find("{{1, {\"A \\\\\\\"q\\\\\\\" \\245\\313\"}}}"), std::string::npos) << rows;
}

TEST(TalkSource, the_compiler_stops_the_build_on_a_fault) {
  TalkFolder folder;
  const fs::path ids = folder.dir / "talk_ids.h";
  const fs::path rows = folder.dir / "talk_texts.inc";
  // Appends what the tool prints, stderr included, to *out and returns the status from pclose, or
  // -1 when popen fails. The status is 0 only when the command ended with exit code 0.
  auto run = [&](std::string* out) {
    const std::string command = std::string("'") + TALKC_PATH + "' '" + folder.dir.string() + "' '" +
                                ids.string() + "' '" + rows.string() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    // The output is read to its end before pclose waits, so a long report cannot fill the pipe and
    // stall the tool.
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out->append(buffer, n);
    return pclose(pipe);
  };
  std::string out;
  ASSERT_EQ(run(&out), 0) << out;
  EXPECT_NE(read_file(ids).find("TalkHello7"), std::string::npos);

  // The first run left this file behind. It has to go, or the check at the end could not tell
  // whether the failed run wrote it.
  fs::remove(ids);
  folder.write("ninjinia.talk", "TalkARowThatRuns\n  \"A row that runs on past the end!\"\n");
  // run appends, so the text of the first run would otherwise still be in the string.
  out.clear();
  EXPECT_NE(run(&out), 0);
  EXPECT_NE(out.find("ninjinia.talk:2: TalkARowThatRuns: row of 32 bytes"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(ids));
}
