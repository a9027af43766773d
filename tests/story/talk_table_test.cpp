// The lint of the townsfolk's fixed talk texts: counts, layout limits, names,
// and every text the story quotes, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "story/talk_table.h"

namespace {

// The rows of a talk as one string: rows end with a newline, and a page
// break stands as a line "--".
std::string joined_rows(const TalkText& t) {
  // Every row gets its newline, the last one too, so "Oh." comes back as "Oh.\n". Anything
  // compared with the result has to end in a newline as well.
  std::string s;
  for (int32_t p = 0; p < t.page_count; ++p) {
    // The break goes before each page but the first, so a talk of one page has no "--" line.
    if (p > 0) s += "--\n";
    for (int32_t r = 0; r < t.pages[p].row_count; ++r) s += std::string(t.pages[p].rows[r]) + "\n";
  }
  return s;
}

// Turns a name into its id. An unknown name is noted as a failure and id 0 is given, so the caller
// can carry on; the comparison it then makes is with the first talk's text and says nothing about
// the missing one.
TalkId id_of(const std::string& name) {
  std::optional<TalkId> id = find_talk(name.c_str());
  // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
  // function that gives one.
  EXPECT_TRUE(id.has_value()) << name << " is not in the table";
  return id.value_or(static_cast<TalkId>(0));
}

// The eight counts add up to 58 + 102 + 3 + 149 + 137 + 112 + 20 + 15 = 596, the size of the whole
// table. A talk added or moved to another region therefore changes a number here, and an added one
// the total too.
TEST(TalkTable, holds_the_talks_of_every_region) {
  struct Case {
    TalkRegion region;
    const char* label;
    int32_t talks;
  };
  const Case cases[] = {
      {TalkRegion::HomeIsland, "home island", 58},
      {TalkRegion::Castle, "castle", 102},
      {TalkRegion::SlimeCave, "slime cave", 3},
      {TalkRegion::NamelessIsland, "nameless island", 149},
      {TalkRegion::SmithAndTinker, "smith and tinker", 137},
      {TalkRegion::Kabu, "Kabukabu and Kabu City", 112},
      {TalkRegion::Ninjinia, "Ninjinia", 20},
      {TalkRegion::WoodsIsle, "woods isle", 15},
  };
  ASSERT_EQ(talk_count(), 596);
  // Reading a missing key makes a 0, so a region without talks fails its count below instead of
  // going unnoticed.
  std::map<TalkRegion, int32_t> counted;
  int32_t last_region = 0;
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    counted[t.region] += 1;
    // The ids run region by region, in the regions' order.
    EXPECT_GE(static_cast<int32_t>(t.region), last_region) << t.name;
    // As the region number may stay or rise but not fall, the talks of one region form a single
    // unbroken run of ids.
    last_region = static_cast<int32_t>(t.region);
  }
  // When all eight match, their sum has used up the 596 talks, so no talk can belong to a region
  // outside the list.
  for (const Case& c : cases) EXPECT_EQ(counted[c.region], c.talks) << c.label;
}

// Checks the stored rows against the limits of the talk screen, and looks at the unused rows and
// pages as well as those in use.
TEST(TalkTable, every_page_fits_a_talk_screen) {
  std::vector<std::string> two_page;
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    // This ends the test at once, because the page count is used below to decide which pages hold
    // text.
    ASSERT_TRUE(t.page_count == 1 || t.page_count == 2) << t.name;
    if (t.page_count == 2) {
      two_page.push_back(t.name);
      // A second page is only reached once the first is full.
      EXPECT_EQ(t.pages[0].row_count, TalkPage::ROWS) << t.name;
    }
    // Runs over every page slot, not just the pages in use, so that leftovers in an unused second
    // page are found.
    for (int32_t p = 0; p < TALK_MAX_PAGES; ++p) {
      const TalkPageText& page = t.pages[p];
      // An unused page counts as having 0 rows, which makes the loop below demand null in each of
      // its row slots.
      const int32_t rows = p < t.page_count ? page.row_count : 0;
      if (p < t.page_count) {
        EXPECT_TRUE(rows >= 1 && rows <= TalkPage::ROWS) << t.name << " page " << p;
      }
      for (int32_t r = 0; r < TalkPage::ROWS; ++r) {
        const char* row = page.rows[r];
        // Rows are filled from the top without gaps: for a page of 2 rows, slots 0 and 1 hold text
        // and the rest must be null.
        if (r >= rows) {
          EXPECT_EQ(row, nullptr) << t.name << " page " << p << " row " << r;
          continue;
        }
        // strlen below must not be given a null pointer, so a missing row ends the test here.
        ASSERT_NE(row, nullptr) << t.name;
        const size_t bytes = std::strlen(row);
        // The limit is in bytes, not in characters: the three katakana of TalkNyan take 6. Spaces
        // at the end of a row count too.
        EXPECT_LE(bytes, static_cast<size_t>(TalkPage::ROW_BYTES - 1)) << t.name << ": \"" << row << "\"";
        // Finds no character when a row is empty or holds spaces alone, so a blank line cannot be
        // used for spacing.
        EXPECT_NE(std::string(row).find_first_not_of(' '), std::string::npos)
            << t.name << " has an empty row";
      }
    }
  }
  // The list is in id order, and it is exact: a third talk of two pages has to be added here as
  // well.
  EXPECT_EQ(two_page, (std::vector<std::string>{"TalkNoneOfTheseTwits", "TalkIDontKnowWhatVain"}));
}

// Checks the way from id to name and back again for the whole table, then the names that must not
// be found.
TEST(TalkTable, names_are_unique_and_found_by_name) {
  std::set<std::string> names;
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    EXPECT_TRUE(names.insert(t.name).second) << t.name << " twice";
    // The search has to lead back to the id it started from, so two talks under one name, or an
    // entry the search cannot reach, would show.
    EXPECT_EQ(find_talk(t.name), static_cast<TalkId>(i)) << t.name;
  }
  // The enumerators are the names.
  EXPECT_STREQ(talk_text(TalkId::TalkHeyThatOnesMine).name, "TalkHeyThatOnesMine");
  // The loop above makes its ids from plain numbers. These lines use the written enumerators, so
  // an enumerator that stands at another place than its table entry is noticed.
  EXPECT_STREQ(talk_text(TalkId::TalkSilence13).name, "TalkSilence13");
  EXPECT_STREQ(talk_text(TalkId::TalkMayou7).name, "TalkMayou7");
  EXPECT_EQ(find_talk("TalkNoSuchTalk"), std::nullopt);
  // The beginning of a real name, TalkHeyThatOnesMine, is no match: the search must compare names
  // whole.
  EXPECT_EQ(find_talk("TalkHeyThatOnes"), std::nullopt);
  EXPECT_EQ(find_talk(""), std::nullopt);
  // Null is an allowed argument and gives the same answer as an unknown name.
  EXPECT_EQ(find_talk(nullptr), std::nullopt);
}

// Every text the story quotes, with its row breaks as quoted: rows are
// separated by "\n", a page break by "\n--\n".
struct Quoted {
  // The name is only pointed at, so the string behind it must live as long as the entry. For the
  // entries below it is a literal; the numbered ones are built by the test.
  const char* name;
  // Written without the newline after the last row, which the comparison adds.
  const char* text;
};

// Spaces before a row break are part of the text: the first row of TalkUseThatKeyGet ends in one,
// and leaving it out would fail the test. The table has 169 entries, and a new one also changes
// the total checked in quoted_texts_are_exact.
const Quoted QUOTED[] = {
    {"TalkHeyThatOnesMine", "Hey, that one's mine!"},
    {"TalkGetOutOfMy", "Get out of my house!"},
    {"TalkStayOffOfMy", "Stay off of my bed!"},
    {"TalkWelcomeToJagaimoVillage", "Welcome to Jagaimo Village!"},
    {"TalkLookTheyRecruitedMe", "Look!  They recruited me!"},
    {"TalkWellItsAllDone", "Well, it's all done."},
    {"TalkLookAtThis", "Look at this!"},
    {"TalkWhatIsThat", "What is that?"},
    {"TalkSomeKindOfCostume", "Some kind of costume?"},
    {"TalkYouLookRidiculous2", "You look ridiculous!"},
    {"TalkWhoWearsPurplePants", "Who wears purple pants?"},
    {"TalkYouLookRidiculous1", "You look ridiculous!"},
    {"TalkGetAHaircut", "Get a haircut!"},
    {"TalkYoureMyHero", "You're my hero!"},
    {"TalkYoureSoBrave", "You're so brave!"},
    {"TalkDontBugMeKid", "Don't bug me, kid."},
    {"TalkWelcomeToCastle", "Welcome to castle!"},
    {"TalkTheCellarsAreOff", "The cellars are off-limits."},
    {"TalkWelcomeSirJenk", "Welcome, Sir Jenk!"},
    {"TalkDontTryAnythingFunny", "Don't try anything funny!"},
    {"TalkIAmATerrible", "I am a terrible bodyguard."},
    {"TalkFamiliar", "Familiar?"},
    {"TalkNoIAmComte", "No...  I am Comte DaSilva!"},
    {"TalkOh", "Oh."},
    {"TalkSorryIWastedYour", "Sorry I wasted your time."},
    {"TalkSlimesHateTheHills", "Slimes hate the hills."},
    {"TalkNeverTrustAPirate", "Never trust a pirate."},
    {"TalkYouNeedAReal", "You need a real weapon!"},
    {"TalkOOOooOOoooooOOOOOoo", "OOOooOOoooooOOOOOoo"},
    {"TalkPleaseHelpUs", "Please!  Help us!"},
    {"TalkWelcomeTraveller", "Welcome, traveller!"},
    {"TalkISee", "I see."},
    {"TalkThatMakesNoSense", "That makes no sense at all."},
    {"TalkThanksAnyway", "Thanks anyway."},
    {"TalkWhyAreYouShowing", "Why are you showing it to me?"},
    {"TalkFranklyIAmBaffled", "Frankly, I am baffled."},
    {"TalkOURF", "O U R  F R E E D O M !"},
    {"TalkWhatDoWeWant", "What do we want?"},
    {"TalkWhenDoWeWant", "When do we want them?"},
    {"TalkSoHeTookThe", "So he took the job?"},
    {"TalkExcellent", "Excellent."},
    {"TalkWell2", "Well?"},
    {"TalkTakeThatIngotTo", "Take that ingot to the smith."},
    {"TalkOrFaceMyRoyal", "Or face my royal justice!"},
    {"TalkWell1", "Well?"},
    {"TalkUseThatKeyGet",
     "Use that key, get an ingot, \n"
     "and take it to the smith."},
    {"TalkItIsMyRoyal", "It is my royal command!"},
    {"TalkAh", "Ah!"},
    {"TalkTheyPlotAgainstMe", "They plot against me."},
    {"TalkMyOrder", "My order."},
    {"TalkHere", "Here..."},
    {"TalkTakeThisKeyTo",
     "Take this key to the \n"
     "storehouse, and bring the \n"
     "village smith some metal to \n"
     "work with."},
    {"TalkHeWillCraftYou",
     "He will craft you something \n"
     "more fitting."},
    {"TalkHereTakeThis", "Here, take this..."},
    {"TalkHeyYouWontTake", "Hey, you won't take my key?"},
    {"TalkLookItsSmallMake",
     "Look, it's small.  Make some \n"
     "room for it and come back."},
    {"TalkBrrr", "Brrr..."},
    {"TalkWhew", "Whew!"},
    {"TalkShouldIHaveA", "Should I have a drink?"},
    {"TalkBuyMeADrink", "Buy me a drink, sailor?"},
    {"TalkIGuessIShould", "I guess I should go home."},
    {"TalkImOnTopOf", "I'm on top of the world!"},
    {"TalkIWantToSee", "I want to see the world!"},
    {"TalkTellMeAboutThe", "Tell me about the world!"},
    {"TalkDidIDanceOn", "Did I dance on the bar?"},
    {"TalkDidIStartAny", "Did I start any fights?"},
    {"TalkSniff", "Sniff..."},
    {"TalkIWANTEDTOBE", "I WANTED TO BE A BALLERINA!"},
    {"TalkButTheyLearnedTo", "...but they learned to swim!"},
    {"TalkILoveYouGuys", "I love you guys!"},
    {"TalkILeftMyBest",
     "I left my best pick behind in\n"
     "the mining camp."},
    {"TalkItIsComplete", "It is complete!"},
    {"TalkGoodLuckOutThere", "Good luck out there!"},
    {"TalkTheMayorWantsMe",
     "The mayor wants me to make a \n"
     "WHAT?"},
    {"TalkWithTHAT", "With THAT?"},
    {"TalkImGoingToNeed",
     "I'm going to need more than \n"
     "tin."},
    {"TalkWellItsAStart",
     "Well, it's a start at least, \n"
     "but I'm also going to need \n"
     "wood, copper, silver and \n"
     "gold."},
    {"TalkAsForTheOther",
     "As for the other metals, they\n"
     "might be tricky since the \n"
     "mines are closed."},
    {"TalkIfYouBringMe",
     "If you bring me the ore and \n"
     "some coal, I can smelt them."},
    {"TalkThereAreOnlyA",
     "There are only a few hills \n"
     "with coal in them, so you'll \n"
     "have to dig around here and \n"
     "there to find some."},
    {"TalkAsForTheRest1", "As for the rest..."},
    {"TalkWellICantSpare",
     "Well, I can't spare any other\n"
     "tools, so you'll have to \n"
     "figure something out."},
    {"TalkThatShouldBeEnough", "That should be enough."},
    {"TalkHmmYouDontSeem2",
     "Hmm... you don't seem to have\n"
     "enough gold."},
    {"TalkBringMe77Pieces2", "Bring me 77 pieces."},
    {"TalkYoullNeedSomeToolsYouCanHaveMy2",
     "You'll need some tools.\n"
     "You can have my..."},
    {"TalkMYSHOVEL", "MY SHOVEL!"},
    {"TalkYoullNeedSomeToolsYouCanHaveMy1",
     "You'll need some tools.\n"
     "You can have my shovel from \n"
     "that chest."},
    {"TalkYouCanUseIt",
     "You can use it to dig for \n"
     "coal in the hills."},
    {"TalkAhYouGotThe", "Ah, you got the gold?"},
    {"TalkHmmYouDontSeem1",
     "Hmm... you don't seem to have\n"
     "enough gold."},
    {"TalkBringMe77Pieces1", "Bring me 77 pieces."},
    {"TalkOhATraveller", "Oh, a traveller?"},
    {"TalkComeBackInA", "Come back in a while."},
    {"TalkWhyIsLifeSo", "Why is life so hard?"},
    {"TalkKabuIsTheGreatest", "Kabu is the greatest country!"},
    {"TalkHoe", "Hoe!"},
    {"TalkUseAHoe", "Use a hoe!"},
    {"TalkWeCantLetYou", "We can't let you in."},
    {"TalkThankYouForSaving", "Thank you for saving me!"},
    {"TalkOnlyTheLegendaryHeaddress",
     "Only the legendary Headdress \n"
     "of Kami No Mushi can save us."},
    {"TalkItIsSaidTo",
     "It is said to be sealed in a \n"
     "lost temple to forgotten \n"
     "gods, and to give its wearer \n"
     "power over dragons."},
    {"TalkIfYouCouldBring",
     "If you could bring it to us, \n"
     "our gratitude would know no \n"
     "bounds."},
    {"TalkAsGrandVizierTo",
     "As Grand Vizier to the queen,\n"
     "I might have information on \n"
     "where a brave and resourceful\n"
     "man could come by a Key to \n"
     "the World or two."},
    {"TalkSuchInformationMightBe",
     "Such information might be had\n"
     "in exchange for certain items\n"
     "of small importance said to \n"
     "be lost in the ruin of Kabu."},
    {"TalkNoOneGoesNear",
     "No one goes near the new \n"
     "queen.  You can give your \n"
     "bauble to me."},
    {"TalkHaveYouBeenTo", "Have you been to Kabu?"},
    {"TalkDontWasteMyTimeKabu", "Don't waste my time."},
    {"TalkThereIsAGreat",
     "There is a great treasure \n"
     "which has been lost: a sickle\n"
     "for gathering holy herbs.  \n"
     "Without it, Odaicon's \n"
     "miracles are forgotten."},
    {"TalkFindThisSickleAnd",
     "Find this sickle, and bring \n"
     "it to me, and I will know you\n"
     "for Odaicon's holy warrior!"},
    {"TalkYourComingWasForetold", "Your coming was foretold."},
    {"TalkTheHeroReturns", "The hero returns!"},
    {"TalkThatOnesOurs", "That one's ours."},
    {"TalkToolsForCuttingWood1",
     "Tools for cutting wood and \n"
     "mining?"},
    {"TalkSweetheartWhereDidI",
     "Sweetheart, where did I put \n"
     "my old axe?"},
    {"TalkDarlingDidntYouHave",
     "Darling, didn't you have an \n"
     "old axe in that chest of junk\n"
     "by the bed?"},
    {"TalkMining1", "Mining?"},
    {"TalkSweetheartCanYouThink",
     "Sweetheart, can you think of \n"
     "anywhere the boy can do some \n"
     "mining?"},
    {"TalkMining2", "Mining?"},
    {"TalkDarlingWouldYouGive",
     "Darling, would you give the \n"
     "boy directions to the mine \n"
     "camp?"},
    {"TalkNowDontBeA", "Now, don't be a stranger."},
    {"TalkDontWasteMyTimeIsland", "Don't waste my time!"},
    {"TalkAJoke", "A joke?"},
    {"TalkFirewood", "Firewood?"},
    {"TalkWellItsCoal", "Well, it's coal..."},
    {"TalkButItsTerribleCoal", "But it's terrible coal."},
    {"TalkICantUseIt", "I can't use it for smelting."},
    {"TalkClod", "Clod!"},
    {"TalkSurentisAFineStone", "Sure'n'tis a fine stone..."},
    {"TalkPretty", "Pretty."},
    {"TalkButNotUseful", "But not useful."},
    {"TalkARock", "...a rock."},
    {"TalkZZZZZZZ", "ZZZZZZZ"},
    {"TalkThis2", "This..."},
    {"TalkThisIs", "This is..."},
    {"TalkQuartz", "Quartz."},
    {"TalkAhRockSalt", "Ah... rock salt!"},
    {"TalkNowWeJustEat", "Now we just eat sea salt."},
    {"TalkPutItDownGently", "Put it down gently."},
    {"TalkUm", "Um..."},
    {"TalkTheyreOurLocalDelicacy", "They're our local delicacy!"},
    {"TalkIHaveNoInterest", "I have no interest in that."},
    {"TalkPerfect2", "Perfect!"},
    {"TalkGoodJob", "Good job!"},
    {"TalkGreat4", "Great!"},
    {"TalkIllGetRightTo", "I'll get right to work!"},
    {"TalkCopperOre", "Copper ore!"},
    {"TalkGreat3", "Great!"},
    {"TalkThisShouldBePlenty", "This should be plenty."},
    {"TalkEh", "Eh..."},
    {"TalkMindYouTheGood", "Mind you, the good stuff!"},
    {"TalkTrustMeItllBe", "Trust me, it'll be good."},
    {"TalkPerfect1", "Perfect!"},
    {"TalkICanMakeIt", "I can make it now!"},
    {"TalkGreat2", "Great!"},
    {"TalkIHaveEverythingINeed", "I have everything I need."},
    {"TalkOhThisIsThe", "Oh, this is the good stuff!"},
    {"TalkItllBurnCleanAnd", "It'll burn clean and hot."},
    {"TalkWellNoPointIn", "Well, no point in wasting..."},
    {"TalkAsForTheRest2", "As for the rest..."},
    {"TalkINeedThatOre", "I need that ore!"},
    {"TalkGreat1", "Great!"},
    {"TalkICanGetTo", "I can get to work!"},
    {"TalkIThinkTheresSomething",
     "I think there's something \n"
     "seriously wrong with my \n"
     "partner."},
    {"TalkNoneOfTheseTwits",
     "None of these twits will go \n"
     "near Kabu, for fear of this \n"
     "imaginary dragon, yet we've \n"
     "taken in every refugee as if \n"
     "every arsonist, saboteur, and\n"
     "--\n"
     "murderer was not obviously \n"
     "among them."},
    {"TalkIDontKnowWhatVain",
     "I don't know what vain \n"
     "blasphemy goes on in that \n"
     "monstrosity of a temple, but \n"
     "in Ninjinia Village, we keep \n"
     "faith with Odaicon in the \n"
     "--\n"
     "true way: with humility and \n"
     "good will."},
    {"TalkSilence11", "..."},
    {"TalkHowDidYouGet", "How did you get in here?"},
    {"TalkNyan", "\xA5\xCB\xA5\xE3\xA5\xF3"},  // ニャン
};

// Numbered talks that all read the same.
struct QuotedRun {
  // The number is put straight after the stem, without leading zeros: TalkHailKabu and 7 give
  // TalkHailKabu7.
  const char* stem;
  int32_t first;
  // Included in the run, so 1 to 4 stands for four talks.
  int32_t last;
  const char* text;
};

// TalkSilence needs two runs because number 11 is written without spaces and stands among the
// single quotes above. The runs give 10 + 2 + 4 + 7 + 62 + 7 + 7 = 99 talks. A hex escape goes on
// for as long as hex digits follow, so the escaped texts depend on the "!" and "?" not being such
// digits.
const QuotedRun QUOTED_RUNS[] = {
    {"TalkSilence", 1, 10, ". . ."},
    {"TalkSilence", 12, 13, ". . ."},
    {"TalkILoveThisTown", 1, 4, "I love this town!"},
    {"TalkHowdYouGetIn", 1, 7, "How'd you get in here?"},
    {"TalkHailKabu", 1, 62, "Hail Kabu!"},
    {"TalkMuyou", 1, 7, "\xA5\xE0\xA5\xE8\xA5\xA6!"},  // ムヨウ!
    {"TalkMayou", 1, 7, "\xA5\xDE\xA5\xE8\xA5\xA6?"},  // マヨウ?
};

// Puts the single quotes and the numbered runs into one list, then compares each text with the
// table, row breaks and page breaks included.
TEST(TalkTable, quoted_texts_are_exact) {
  std::vector<Quoted> all(std::begin(QUOTED), std::end(QUOTED));
  std::vector<std::string> run_names;
  for (const QuotedRun& run : QUOTED_RUNS) {
    // All the names are built before a pointer to any of them is taken. A vector that grows moves
    // its strings, and a short string keeps its characters inside itself, so pointers taken during
    // this loop could go stale.
    for (int32_t n = run.first; n <= run.last; ++n) run_names.push_back(run.stem + std::to_string(n));
  }
  size_t k = 0;
  for (const QuotedRun& run : QUOTED_RUNS) {
    // Walks the runs in the same order as the loop above, so k meets the name that belongs to each
    // number. From here on run_names must not change, since the entries point into it.
    for (int32_t n = run.first; n <= run.last; ++n) all.push_back({run_names[k++].c_str(), run.text});
  }
  std::set<std::string> seen;
  for (const Quoted& q : all) {
    // Without this, a name listed twice would help to reach the total below and hide that another
    // was left out.
    EXPECT_TRUE(seen.insert(q.name).second) << q.name << " is quoted twice in this test";
    // The newline is added because joined_rows ends the last row with one too.
    EXPECT_EQ(joined_rows(talk_text(id_of(q.name))), std::string(q.text) + "\n") << q.name;
  }
  // The texts the story gives in full: its quotes, the silences, the
  // crowd's cries and the katakana of the woods isle.
  EXPECT_EQ(all.size(), 268u);
}

// A talk the story quotes only in part begins as quoted.
TEST(TalkTable, partly_quoted_texts_begin_as_quoted) {
  // The 30 characters are the 29 of the first row and its newline, so the place of the row break
  // is checked along with the words.
  const std::string spears = joined_rows(talk_text(TalkId::TalkTheseSpearsDontEven));
  EXPECT_EQ(spears.substr(0, 30), "These spears don't even annoy\n");
}

TEST(TalkTable, texts_told_alike_are_alike) {
  // Only the sameness within a group is checked here, not the wording. TalkToolsForCuttingWood1 is
  // also quoted above, which fixes the text of its twin as well. TalkThis2 is left out of the
  // group with 1 and 3 and has its own quote.
  const std::vector<std::vector<const char*>> groups = {
      {"TalkWhyCantWeVote1", "TalkWhyCantWeVote2"},
      {"TalkItIsTheWill1", "TalkItIsTheWill2"},
      {"TalkToolsForCuttingWood1", "TalkToolsForCuttingWood2"},
      {"TalkEvenIfYouBring1", "TalkEvenIfYouBring2", "TalkEvenIfYouBring3"},
      // The tinker's and the smith's toolbag scenes are the same scene.
      {"TalkThis1", "TalkThis3"},
      {"TalkYouBroughtHillPotatoes1", "TalkYouBroughtHillPotatoes2"},
      {"TalkIHaventEatenThese1", "TalkIHaventEatenThese2"},
      {"TalkLetMeHaveThem1", "TalkLetMeHaveThem2"},
      {"TalkIDoAllOf1", "TalkIDoAllOf2"},
      {"TalkThisShouldHelpYou1", "TalkThisShouldHelpYou2"},
  };
  for (const auto& group : groups) {
    // The first name of a group sets the measure for the others, so no group may be empty.
    const std::string first = joined_rows(talk_text(id_of(group[0])));
    for (const char* name : group) EXPECT_EQ(joined_rows(talk_text(id_of(name))), first) << name;
  }
}

TEST(TalkTable, lines_per_talk) {
  int32_t lines = 0;
  // From a number of rows to how many talks have that many.
  std::map<int32_t, int32_t> talks_with;
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    int32_t n = 0;
    // The rows of both pages are added, and the page break does not count as a line.
    for (int32_t p = 0; p < t.page_count; ++p) n += t.pages[p].row_count;
    lines += n;
    talks_with[n] += 1;
  }
  // Printed before the checks, so the figures are there to compare when one of them fails.
  std::printf("talk lines: %d in all;", lines);
  for (const auto& [n, count] : talks_with) std::printf(" %d with %d;", count, n);
  std::printf("\n");
  // The sum follows from the spread below: 292 + 2 x 185 + 3 x 68 + 4 x 40 + 5 x 9 + 7 x 2 = 1085.
  // The two numbers have to be changed together.
  EXPECT_EQ(lines, 1085);
  // The two talks of 7 rows are the ones with two pages, 5 rows on the first and 2 on the second.
  // Nothing has 6, as no second page holds a single row.
  EXPECT_EQ(talks_with, (std::map<int32_t, int32_t>{{1, 292}, {2, 185}, {3, 68}, {4, 40}, {5, 9}, {7, 2}}));
}

// The TalkIds that the story's and the townsfolk's sources name.
std::set<std::string> talks_named_in_sources() {
  // The sources are searched as plain text, so an id counts wherever it is written with this
  // prefix, in a comment too. An id worked out from a number is not seen, so each talk has to be
  // spelled out somewhere.
  static constexpr std::string_view PREFIX = "TalkId::";
  std::set<std::string> names;
  for (const char* folder : {"story", "npcs"}) {
    // The build has to define QUELMOOR_SOURCE_DIR as the folder that holds both of these. If one
    // is missing, the iterator throws, so a wrong path cannot pass for a folder that names no
    // talks.
    const std::filesystem::path root = std::filesystem::path(QUELMOOR_SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      // Folders also come up in the walk, and only regular files with these two endings are read.
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Each round goes on from where the last name began, which lies behind its prefix, so the
      // search moves forward and cannot find the same place twice.
      for (size_t at = text.find(PREFIX); at != std::string::npos; at = text.find(PREFIX, at)) {
        at += PREFIX.size();
        // The name runs up to the first character that is no letter, digit or underscore:
        // "TalkId::TalkOh," gives TalkOh. The cast is needed because isalnum is undefined for the
        // negative values that a plain char may hold.
        size_t end = at;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        // The set keeps one copy however often a talk is named. A bare prefix with no name behind
        // it adds "", which the table does not know and the test below then reports.
        names.insert(text.substr(at, end - at));
      }
    }
  }
  return names;
}

// The regions whose areas are all written. A region's content adds its
// region here together with its last area; from then on every talk of the
// region must be said by someone there. Once all eight regions are listed
// the check covers every talk of the table.
const std::vector<TalkRegion> REGIONS_WITH_EVERY_AREA_WRITTEN = {
    TalkRegion::HomeIsland,     TalkRegion::Castle, TalkRegion::SlimeCave, TalkRegion::NamelessIsland,
    TalkRegion::SmithAndTinker, TalkRegion::Kabu,   TalkRegion::Ninjinia,  TalkRegion::WoodsIsle};

// Works in both directions: each name in the sources has to be in the table, and each talk of a
// listed region has to be named in the sources.
TEST(TalkTable, every_talk_of_a_region_whose_areas_are_written_is_said_by_someone) {
  const std::set<std::string> named = talks_named_in_sources();
  // What the sources name is in the table (the compiler checks the ids; this
  // catches a name the scan misreads).
  for (const std::string& name : named) EXPECT_TRUE(find_talk(name.c_str()).has_value()) << name;
  // With no region listed the loop would check nothing and still pass, so the test is shown as
  // skipped instead. The check of the scanned names above has run by then.
  if (REGIONS_WITH_EVERY_AREA_WRITTEN.empty()) GTEST_SKIP() << "no region has all its areas written yet";
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    // Talks of a region that is not listed are passed over, so its texts can be in the table
    // before its areas are written.
    const bool finished = std::find(REGIONS_WITH_EVERY_AREA_WRITTEN.begin(), REGIONS_WITH_EVERY_AREA_WRITTEN.end(),
                                    t.region) != REGIONS_WITH_EVERY_AREA_WRITTEN.end();
    if (finished) {
      // In a set the count is 0 or 1, so 1 means that the name was found at least once. A talk
      // added to the table fails here until some source in the two folders names it.
      EXPECT_EQ(named.count(t.name), 1u) << t.name << " is said by nobody";
    }
  }
}

}  // namespace
