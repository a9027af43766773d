// The prefix-code builder of the archive packer.

#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "tools/codec/block_encoder.h"

namespace {

// The cost of an optimal code, by the textbook merge of the two lightest.
uint64_t optimal_cost(const std::array<uint32_t, BLOCK_SYMBOLS>& counts) {
  // std::greater turns the queue into a min-heap, so top() is the lightest weight left.
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>> q;
  for (uint32_t c : counts) {
    if (c != 0) q.push(c);
  }
  // A lone symbol has nothing to merge, yet its code is one bit long, so its cost is its count.
  if (q.size() == 1) return q.top();
  uint64_t cost = 0;
  while (q.size() > 1) {
    const uint64_t a = q.top();
    q.pop();
    const uint64_t b = q.top();
    q.pop();
    // A merge puts one more bit on every symbol beneath it, so the merged weights add up to the
    // total of count times length. Counts 1, 1, 2, 4 give 2 + 4 + 8 = 14, the same as 3 + 3 + 4 +
    // 4.
    cost += a + b;
    q.push(a + b);
  }
  return cost;
}

// Kraft sum scaled by 2^64 would overflow; compare in units of 2^-max.
long double kraft_sum(const CodeLengths& lengths) {
  long double sum = 0;
  for (uint16_t l : lengths) {
    if (l != 0) sum += std::ldexp(1.0L, -l);
  }
  return sum;
}

}  // namespace

TEST(HuffmanCode, lengths_are_optimal_and_complete) {
  std::mt19937 rng(5);
  for (int round = 0; round < 200; ++round) {
    std::array<uint32_t, BLOCK_SYMBOLS> counts{};
    const int used = 2 + static_cast<int>(rng() % (BLOCK_SYMBOLS - 1));
    // Odd rounds add 1 to 5 and so produce many ties, even rounds add up to 100000. A symbol may
    // be drawn again, so fewer than `used` symbols can end up with a count.
    for (int k = 0; k < used; ++k) counts[rng() % BLOCK_SYMBOLS] += 1 + rng() % (round % 2 ? 5 : 100000);
    const CodeLengths lengths = huffman_code_lengths(counts);
    uint64_t cost = 0;
    for (int s = 0; s < BLOCK_SYMBOLS; ++s) {
      EXPECT_EQ(lengths[s] == 0, counts[s] == 0) << s;
      cost += static_cast<uint64_t>(counts[s]) * lengths[s];
    }
    // Costs are compared, not lengths, because ties allow several different codes that are equally
    // good.
    EXPECT_EQ(cost, optimal_cost(counts)) << "round " << round;
    EXPECT_EQ(kraft_sum(lengths), 1.0L) << "round " << round;
  }
}

TEST(HuffmanCode, small_cases) {
  std::array<uint32_t, BLOCK_SYMBOLS> counts{};
  EXPECT_EQ(huffman_code_lengths(counts), CodeLengths{});
  counts[300] = 9;
  CodeLengths lone{};
  lone[300] = 1;
  EXPECT_EQ(huffman_code_lengths(counts), lone) << "a lone symbol gets length 1";
  counts = {};
  // The merges are 1+1=2, 2+2=4 and 4+4=8, so a and b lie three deep, c two and d one.
  counts['a'] = 1, counts['b'] = 1, counts['c'] = 2, counts['d'] = 4;
  const CodeLengths l = huffman_code_lengths(counts);
  EXPECT_EQ(l['a'], 3);
  EXPECT_EQ(l['b'], 3);
  EXPECT_EQ(l['c'], 2);
  EXPECT_EQ(l['d'], 1);
}

TEST(HuffmanCode, a_length_limit_is_kept) {
  // Fibonacci counts make the deepest possible code: 40 symbols, depth 39.
  std::array<uint32_t, BLOCK_SYMBOLS> counts{};
  uint32_t a = 1, b = 1;
  for (int s = 0; s < 40; ++s) {
    counts[s] = a;
    const uint32_t next = a + b;
    a = b;
    b = next;
  }
  // A limit of 64 is above the natural depth of 39, so it does not shape this code.
  const CodeLengths full = huffman_code_lengths(counts, 64);
  EXPECT_EQ(*std::max_element(full.begin(), full.end()), 39);
  const CodeLengths limited = huffman_code_lengths(counts, 15);
  EXPECT_LE(*std::max_element(limited.begin(), limited.end()), 15);
  // A sum of at most 1 means a prefix code with these lengths exists. The limited code is not
  // required to be optimal.
  EXPECT_LE(kraft_sum(limited), 1.0L);
  for (int s = 0; s < 40; ++s) EXPECT_NE(limited[s], 0) << s;
}
