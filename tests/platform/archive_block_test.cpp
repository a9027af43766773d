// The block decoder: the format's own fixtures, its edge cases, malformed
// blocks, and an independent code-tree decoder as reference for the
// canonical codes (long and incomplete codes included).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/block_decoder.h"
#include "platform/archive_fixtures.h"
#include "tools/codec/block_encoder.h"

namespace {

std::string decode_fixture(const BlockFixture& f, bool* ok = nullptr, uint32_t capacity = BLOCK_MAX_OUTPUT) {
  const std::vector<uint8_t> block = f.bytes();
  std::vector<uint8_t> out(capacity + 1);
  uint32_t produced = 0;
  const bool good = unpack_blocks(1, block.data(), static_cast<uint32_t>(block.size()), out.data(),
                                  capacity, produced);
  if (ok != nullptr) *ok = good;
  return good ? std::string(out.begin(), out.begin() + produced) : std::string("<rejected>");
}

// The code tree built level by level from the longest length up, with each
// level's leaves ordered from the highest symbol down, as a reference that
// shares nothing with the table decoder.
struct CodeTree {
  struct Node {
    int child[2] = {-1, -1};
    int symbol = -1;
  };
  std::vector<Node> nodes;
  int root = -1;

  explicit CodeTree(const uint16_t lengths[BLOCK_SYMBOLS]) {
    std::vector<std::vector<int>> lists(BLOCK_MAX_CODE_LENGTH + 1);
    int longest = 0;
    for (int s = 0; s < BLOCK_SYMBOLS; ++s) {
      if (lengths[s] == 0) continue;
      Node leaf;
      leaf.symbol = s;
      nodes.push_back(leaf);
      lists[lengths[s]].insert(lists[lengths[s]].begin(), static_cast<int>(nodes.size()) - 1);
      longest = std::max<int>(longest, lengths[s]);
    }
    std::vector<int> deeper;
    for (int level = longest; level >= 1; --level) {
      std::vector<int> made;
      auto make = [&](int a, int b) {
        Node n;
        n.child[0] = a;
        n.child[1] = b;
        nodes.push_back(n);
        made.push_back(static_cast<int>(nodes.size()) - 1);
      };
      const auto& leaves = lists[level];
      size_t i = 0;
      size_t d = 0;
      for (; i + 1 < leaves.size(); i += 2) make(leaves[i], leaves[i + 1]);
      if (i < leaves.size()) make(leaves[i], d < deeper.size() ? deeper[d++] : -1);
      for (; d + 1 < deeper.size(); d += 2) make(deeper[d], deeper[d + 1]);
      if (d < deeper.size()) make(deeper[d], -1);
      deeper = made;
    }
    root = static_cast<int>(nodes.size()) - 1;
  }

  // Code of every reachable symbol as a '0'/'1' string.
  std::vector<std::string> codes() const {
    std::vector<std::string> out(BLOCK_SYMBOLS);
    walk(root, "", out);
    return out;
  }

  void walk(int n, const std::string& path, std::vector<std::string>& out) const {
    if (n < 0) return;
    if (nodes[n].symbol >= 0) {
      out[nodes[n].symbol] = path;
      return;
    }
    walk(nodes[n].child[0], path + "0", out);
    walk(nodes[n].child[1], path + "1", out);
  }
};

// A random complete code over `count` random symbols by splitting leaves,
// optionally with some leaves dropped (an incomplete code).
void random_lengths(std::mt19937& rng, int count, bool drop, uint16_t lengths[BLOCK_SYMBOLS]) {
  std::vector<int> depths{0};
  while (static_cast<int>(depths.size()) < count) {
    // Favour splitting deep leaves now and then, to reach long codes.
    const size_t k = rng() % 4 == 0 ? std::max_element(depths.begin(), depths.end()) - depths.begin()
                                    : rng() % depths.size();
    const int d = depths[k] + 1;
    if (d > BLOCK_MAX_CODE_LENGTH) continue;
    depths[k] = d;
    depths.push_back(d);
  }
  if (drop) {
    const size_t keep = 1 + rng() % depths.size();
    std::shuffle(depths.begin(), depths.end(), rng);
    depths.resize(keep);
  }
  std::vector<int> symbols(BLOCK_SYMBOLS);
  for (int s = 0; s < BLOCK_SYMBOLS; ++s) symbols[s] = s;
  std::shuffle(symbols.begin(), symbols.end(), rng);
  std::fill(lengths, lengths + BLOCK_SYMBOLS, 0);
  for (size_t i = 0; i < depths.size(); ++i) lengths[symbols[i]] = static_cast<uint16_t>(std::max(depths[i], 1));
}

}  // namespace

TEST(BlockDecoder, the_two_fixtures_decode_from_their_raw_bytes) {
  std::vector<uint8_t> abba(BLOCK_HEADER_SIZE, 0);
  const uint8_t group12[9] = {0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  std::copy(group12, group12 + 9, abba.begin() + 108);
  abba[360] = 4;
  abba.push_back(0x90);

  std::vector<uint8_t> ababab(BLOCK_HEADER_SIZE, 0);
  ababab[1 + 1] = 0x02;     // group 0: symbols 0 (3) and 1 (2)
  ababab[1 + 0] = 0x03;
  ababab[108 + 2] = 0x02;   // group 12: "a" and "b"
  ababab[108 + 3] = 0x02;
  ababab[288 + 1] = 0x03;   // group 32 holds symbol 256
  ababab[360] = 13;
  ababab.push_back(0x4D);
  ababab.push_back(0xF8);

  struct Case {
    const std::vector<uint8_t>* block;
    std::string expected;
  };
  for (const Case& c : {Case{&abba, "abba"}, Case{&ababab, "ababab"}}) {
    std::vector<uint8_t> out(64);
    uint32_t produced = 0;
    ASSERT_TRUE(unpack_blocks(1, c.block->data(), static_cast<uint32_t>(c.block->size()), out.data(),
                              static_cast<uint32_t>(out.size()), produced));
    EXPECT_EQ(std::string(out.begin(), out.begin() + produced), c.expected);
  }
}

TEST(BlockDecoder, length_groups_put_the_ninth_bits_first_most_significant_first) {
  uint8_t groups[BLOCK_LENGTHS_SIZE] = {};
  const uint8_t group0[9] = {0xA1, 1, 2, 3, 4, 5, 6, 7, 8};
  std::copy(group0, group0 + 9, groups);
  groups[9 * 39] = 0x01;  // ninth bit of symbol 319 only
  groups[9 * 39 + 8] = 0x3F;
  uint16_t lengths[BLOCK_SYMBOLS];
  expand_code_lengths(groups, lengths);
  const uint16_t expected[8] = {257, 2, 259, 4, 5, 6, 7, 264};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(lengths[s], expected[s]) << s;
  EXPECT_EQ(lengths[8], 0);
  EXPECT_EQ(lengths[318], 0);
  EXPECT_EQ(lengths[319], 256 + 0x3F);
}

TEST(BlockDecoder, equal_lengths_take_codes_from_the_highest_symbol_down) {
  // A=1, B=2, C=3, D=3 give A "0", B "10", D "110", C "111".
  BlockFixture f;
  f.length('A', 1).length('B', 2).length('C', 3).length('D', 3).with_bits("0" "10" "111" "110");
  EXPECT_EQ(decode_fixture(f), "ABCD");
}

TEST(BlockDecoder, edge_cases_of_valid_blocks) {
  struct Case {
    const char* name;
    BlockFixture block;
    std::string expected;
  };
  std::vector<Case> cases;
  {
    BlockFixture f;
    f.length('z', 1).with_bits("000");
    cases.push_back({"a lone symbol of length 1 is the bit 0", f, "zzz"});
  }
  {
    BlockFixture f;
    f.length('a', 1).length('b', 1);
    cases.push_back({"no code bits give no output", f, ""});
  }
  {
    // "x" 0, copy of 5 (257) 10, symbol 0 11: x, then five bytes from
    // position 0 while only "x" exists.
    BlockFixture f;
    f.length('x', 1).length(257, 2).length(0, 2).with_bits("0" "10" "11" "11");
    cases.push_back({"a copy one byte behind repeats that byte", f, "xxxxxx"});
  }
  {
    // b 00, a 01; then by value descending 319 100, 256 101, 0 110. Symbol
    // 319 is a copy of 67 as a first symbol and the position 319 as lo.
    BlockFixture f;
    f.length('a', 2).length('b', 2).length(319, 3).length(256, 3).length(0, 3);
    std::string bits = "01";
    for (int k = 0; k < 5; ++k) bits += "100" "110" "110";  // 5 copies of 67 from 0
    bits += "00";                                            // b at 336
    bits += "101" "110" "100";                               // 4 bytes from 0 * 320 + 319
    f.with_bits(bits);
    cases.push_back({"position symbols above 255 are positions", f, std::string(336, 'a') + "b" + "aaaa"});
  }
  for (const Case& c : cases) EXPECT_EQ(decode_fixture(c.block), c.expected) << c.name;
}

TEST(BlockDecoder, malformed_blocks_are_rejected) {
  struct Case {
    const char* name;
    BlockFixture block;
    uint32_t capacity;
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, BlockFixture f, uint32_t capacity = BLOCK_MAX_OUTPUT) {
    cases.push_back({name, f, capacity});
  };
  {
    BlockFixture f;
    add("no symbol has a length", f.with_bits("0"));
  }
  {
    BlockFixture f;
    f.length('a', 1).length('b', 1).length('c', 1);
    add("three codes of length 1 are over-full", f.with_bits("0"));
  }
  {
    BlockFixture f;
    f.length('a', 320).length('b', 1);
    add("a length above 319", f.with_bits("1"));
  }
  {
    BlockFixture f;
    f.length('a', 1).length('b', 2);
    add("bits that lead to no symbol", f.with_bits("11"));
  }
  {
    BlockFixture f;
    f.length('a', 1).length('b', 2).length('c', 2);
    add("the last code runs past the bit count", f.with_bits("01"));
  }
  {
    BlockFixture f;
    f.length('a', 1).length(256, 2).length(0, 2);
    add("a copy before any output", f.with_bits("10" "11" "11"));
  }
  {
    BlockFixture f;
    f.length('a', 1).length(256, 2).length(0, 2);
    add("a copy without its position symbols", f.with_bits("0" "10" "11"));
  }
  {
    // 256 00, a 01, 1 10, 0 11: after "a", a copy from position 1.
    BlockFixture f;
    f.length('a', 2).length(256, 2).length(0, 2).length(1, 2);
    add("a copy source at the current end", f.with_bits("01" "00" "11" "10"));
  }
  {
    BlockFixture f;
    f.length('a', 1);
    add("more output than the buffer holds", f.with_bits("00000"), 4);
  }
  {
    BlockFixture f;
    f.length('a', 1);
    f.with_bits("0");
    f.override_bit_count = true;
    f.bit_count_override = 0xFFFFFFFFu;
    add("a bit count past the packed bytes", f);
  }
  for (const Case& c : cases) {
    bool ok = true;
    decode_fixture(c.block, &ok, c.capacity);
    EXPECT_FALSE(ok) << c.name;
  }
}

TEST(BlockDecoder, a_block_may_not_produce_more_than_102400_bytes) {
  // 'a' then copies of 67 from position 0: a run of 'a' of any length.
  auto block_of = [](uint32_t copies) {
    BlockFixture f;
    f.length('a', 1).length(319, 2).length(0, 2);
    std::string bits = "0";
    for (uint32_t k = 0; k < copies; ++k) bits += "10" "11" "11";
    return f.with_bits(bits).bytes();
  };
  const uint32_t copies = (BLOCK_MAX_OUTPUT - 1) / 67;  // 1528 copies: 102,377 bytes
  std::vector<uint8_t> out(2 * BLOCK_MAX_OUTPUT);
  uint32_t produced = 0;
  auto fits = block_of(copies);
  ASSERT_TRUE(unpack_blocks(1, fits.data(), static_cast<uint32_t>(fits.size()), out.data(),
                            static_cast<uint32_t>(out.size()), produced));
  EXPECT_EQ(produced, 1 + 67 * copies);
  auto too_long = block_of(copies + 1);
  EXPECT_FALSE(unpack_blocks(1, too_long.data(), static_cast<uint32_t>(too_long.size()), out.data(),
                             static_cast<uint32_t>(out.size()), produced));
}

TEST(BlockDecoder, blocks_follow_each_other_from_the_next_whole_byte) {
  // The first block ends in the middle of its only byte.
  const std::vector<uint8_t> packed = concat({abba_block().bytes(), ababab_block().bytes()});
  std::vector<uint8_t> out(16);
  uint32_t produced = 0;
  ASSERT_TRUE(unpack_blocks(2, packed.data(), static_cast<uint32_t>(packed.size()), out.data(),
                            static_cast<uint32_t>(out.size()), produced));
  EXPECT_EQ(std::string(out.begin(), out.begin() + produced), "abbaababab");
  // A second block whose bytes are not all there.
  EXPECT_FALSE(unpack_blocks(2, packed.data(), static_cast<uint32_t>(packed.size() - 1), out.data(),
                             static_cast<uint32_t>(out.size()), produced));
  EXPECT_FALSE(unpack_blocks(3, packed.data(), static_cast<uint32_t>(packed.size()), out.data(),
                             static_cast<uint32_t>(out.size()), produced));
}

TEST(BlockDecoder, decodes_the_codes_of_the_reference_tree_for_random_length_sets) {
  std::mt19937 rng(20240517);
  int long_codes = 0;
  for (int round = 0; round < 400; ++round) {
    uint16_t lengths[BLOCK_SYMBOLS];
    if (round == 0) {
      // The deepest possible code: lengths 1, 2, ..., 319, 319.
      for (int s = 0; s < BLOCK_SYMBOLS; ++s) lengths[s] = static_cast<uint16_t>(std::min(s + 1, 319));
    } else {
      random_lengths(rng, 1 + static_cast<int>(rng() % BLOCK_SYMBOLS), round % 3 == 0, lengths);
    }
    const CodeTree tree(lengths);
    const std::vector<std::string> codes = tree.codes();

    // The encoder's canonical assignment gives the same codes.
    CodeLengths as_array;
    std::copy(lengths, lengths + BLOCK_SYMBOLS, as_array.begin());
    int longest = *std::max_element(lengths, lengths + BLOCK_SYMBOLS);
    if (longest <= 64) {
      const auto canonical = canonical_codes(as_array);
      for (int s = 0; s < BLOCK_SYMBOLS; ++s) {
        if (lengths[s] == 0) continue;
        std::string bits;
        for (int b = lengths[s] - 1; b >= 0; --b) bits += ((canonical[s] >> b) & 1) ? '1' : '0';
        ASSERT_EQ(bits, codes[s]) << "round " << round << " symbol " << s;
      }
    }

    // Random literals written with the tree's codes decode to themselves.
    std::vector<int> literals;
    for (int s = 0; s < 256; ++s) {
      if (lengths[s] != 0) literals.push_back(s);
    }
    if (literals.empty()) continue;
    BlockFixture f;
    std::copy(lengths, lengths + BLOCK_SYMBOLS, f.lengths);
    std::string expected;
    for (int k = 0; k < 200; ++k) {
      const int s = literals[rng() % literals.size()];
      f.bits += codes[s];
      expected += static_cast<char>(s);
      if (codes[s].size() > 11) ++long_codes;
    }
    ASSERT_EQ(decode_fixture(f), expected) << "round " << round;
  }
  EXPECT_GT(long_codes, 1000);  // the slow path was exercised
}

TEST(BlockDecoder, random_bits_are_accepted_or_rejected_as_the_reference_tree_says) {
  // Random bits over random codes: the tree walk and the decoder agree on
  // every symbol, on walks into a missing child and on a code cut short.
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    uint16_t lengths[BLOCK_SYMBOLS];
    random_lengths(rng, 1 + static_cast<int>(rng() % 40), true, lengths);
    for (int s = 256; s < BLOCK_SYMBOLS; ++s) lengths[s] = 0;  // literals only
    if (std::all_of(lengths, lengths + 256, [](uint16_t l) { return l == 0; })) lengths['q'] = 1;
    const CodeTree tree(lengths);
    BlockFixture f;
    std::copy(lengths, lengths + BLOCK_SYMBOLS, f.lengths);
    const size_t n = 1 + rng() % 120;
    for (size_t k = 0; k < n; ++k) f.bits += (rng() & 1) ? '1' : '0';

    std::string expected;
    bool valid = true;
    int node = tree.root;
    for (char bit : f.bits) {
      node = tree.nodes[node].child[bit - '0'];
      if (node < 0) {
        valid = false;
        break;
      }
      if (tree.nodes[node].symbol >= 0) {
        expected += static_cast<char>(tree.nodes[node].symbol);
        node = tree.root;
      }
    }
    if (node != tree.root) valid = false;
    bool ok = false;
    const std::string got = decode_fixture(f, &ok);
    ASSERT_EQ(ok, valid) << "round " << round << " bits " << f.bits;
    if (valid) {
      ASSERT_EQ(got, expected) << "round " << round;
    }
  }
}
