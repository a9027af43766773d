#include "tools/codec/block_encoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Hash chains over 4-byte prefixes. Copy positions are absolute in the
// block, so an old match costs as much as a recent one; the chain is only
// cut short to bound the packing time.
constexpr int HASH_BITS = 15;
constexpr uint32_t HASH_SIZE = 1u << HASH_BITS;
constexpr int MAX_CHAIN = 256;
constexpr int32_t NONE = -1;

inline uint32_t hash4(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return (v * 2654435761u) >> (32 - HASH_BITS);
}

struct Match {
  uint32_t length = 0;
  uint32_t source = 0;
};

class MatchFinder {
 public:
  explicit MatchFinder(std::span<const uint8_t> bytes)
      : bytes_(bytes), head_(HASH_SIZE, NONE), first_(HASH_SIZE, NONE), previous_(bytes.size(), NONE) {}

  // Adds position i to the chains (positions are added in order).
  void insert(uint32_t i) {
    if (i + BLOCK_MIN_COPY > bytes_.size()) return;
    const uint32_t h = hash4(&bytes_[i]);
    previous_[i] = head_[h];
    head_[h] = static_cast<int32_t>(i);
    if (first_[h] == NONE) first_[h] = static_cast<int32_t>(i);
  }

  // The longest earlier match for position i (not yet inserted).
  Match longest(uint32_t i) const {
    Match best;
    const uint32_t size = static_cast<uint32_t>(bytes_.size());
    if (i + BLOCK_MIN_COPY > size) return best;
    const uint32_t most = std::min<uint32_t>(BLOCK_MAX_COPY, size - i);
    const uint32_t h = hash4(&bytes_[i]);
    // Copy positions are absolute and coded like any other symbol, so a
    // source that keeps coming back codes short. The first position of each
    // prefix is tried before the recent ones, and wins ties: a long run, for
    // one, then copies from its start again and again.
    auto consider = [&](int32_t j) {
      const uint8_t* a = &bytes_[static_cast<uint32_t>(j)];
      const uint8_t* b = &bytes_[i];
      if (best.length > 0 && a[best.length] != b[best.length]) return;
      // The source may overlap the bytes being copied: the decoder copies
      // one byte at a time, so comparing the input itself is exact.
      uint32_t n = 0;
      while (n < most && a[n] == b[n]) ++n;
      if (n > best.length) {
        best.length = n;
        best.source = static_cast<uint32_t>(j);
      }
    };
    if (first_[h] != NONE) consider(first_[h]);
    int chain = MAX_CHAIN;
    for (int32_t j = head_[h]; j != NONE && best.length < most && chain-- > 0; j = previous_[j]) {
      consider(j);
    }
    if (best.length < BLOCK_MIN_COPY) best.length = 0;
    return best;
  }

 private:
  std::span<const uint8_t> bytes_;
  std::vector<int32_t> head_;
  std::vector<int32_t> first_;
  std::vector<int32_t> previous_;
};

// The symbol sequence of a block, with one step of lazy matching: a match is
// put off by a byte when the next position has a longer one.
std::vector<uint16_t> lz_symbols(std::span<const uint8_t> bytes) {
  std::vector<uint16_t> symbols;
  symbols.reserve(bytes.size());
  MatchFinder finder(bytes);
  const uint32_t size = static_cast<uint32_t>(bytes.size());
  uint32_t i = 0;
  Match current = finder.longest(0);
  while (i < size) {
    if (current.length == 0) {
      symbols.push_back(bytes[i]);
      finder.insert(i);
      ++i;
      current = finder.longest(i);
      continue;
    }
    finder.insert(i);
    const Match next = finder.longest(i + 1);
    if (next.length > current.length) {
      symbols.push_back(bytes[i]);
      ++i;
      current = next;
      continue;
    }
    symbols.push_back(static_cast<uint16_t>(BLOCK_COPY_LENGTH_BIAS + current.length));
    symbols.push_back(static_cast<uint16_t>(current.source / BLOCK_SYMBOLS));
    symbols.push_back(static_cast<uint16_t>(current.source % BLOCK_SYMBOLS));
    for (uint32_t k = 1; k < current.length; ++k) finder.insert(i + k);
    i += current.length;
    current = finder.longest(i);
  }
  return symbols;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

  // Appends the low `length` bits of `code`, most significant first.
  void put(uint64_t code, int length) {
    for (int b = length - 1; b >= 0; --b) {
      acc_ = static_cast<uint8_t>(acc_ << 1 | ((code >> b) & 1));
      if (++filled_ == 8) {
        out_.push_back(acc_);
        acc_ = 0;
        filled_ = 0;
      }
    }
    bits_ += static_cast<uint64_t>(length);
  }

  // Pads the last byte with zero bits.
  void finish() {
    if (filled_ > 0) out_.push_back(static_cast<uint8_t>(acc_ << (8 - filled_)));
    acc_ = 0;
    filled_ = 0;
  }

  uint64_t bits() const { return bits_; }

 private:
  std::vector<uint8_t>& out_;
  uint8_t acc_ = 0;
  int filled_ = 0;
  uint64_t bits_ = 0;
};

void put_u32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

}  // namespace

CodeLengths huffman_code_lengths(const std::array<uint32_t, BLOCK_SYMBOLS>& counts,
                                 int max_length) {
  CodeLengths lengths{};
  std::array<uint64_t, BLOCK_SYMBOLS> weights{};
  for (int s = 0; s < BLOCK_SYMBOLS; ++s) weights[s] = counts[s];

  for (;;) {
    // Leaves sorted by weight (ties by symbol, so the result is
    // deterministic), then the two-queue construction: merged nodes come
    // out in non-decreasing weight, so the lightest two are always at the
    // fronts of the two queues.
    std::vector<int> leaves;
    for (int s = 0; s < BLOCK_SYMBOLS; ++s) {
      if (weights[s] != 0) leaves.push_back(s);
    }
    lengths.fill(0);
    if (leaves.empty()) return lengths;
    if (leaves.size() == 1) {
      lengths[leaves[0]] = 1;
      return lengths;
    }
    std::stable_sort(leaves.begin(), leaves.end(),
                     [&](int a, int b) { return weights[a] < weights[b]; });

    const size_t n = leaves.size();
    // Nodes 0..n-1 are the leaves in sorted order, n.. the merged nodes.
    std::vector<uint64_t> weight(2 * n - 1);
    std::vector<int> parent(2 * n - 1, -1);
    for (size_t k = 0; k < n; ++k) weight[k] = weights[leaves[k]];
    size_t next_leaf = 0;
    size_t next_inner = n;
    auto take = [&](size_t made) {
      if (next_leaf < n && (next_inner >= made || weight[next_leaf] <= weight[next_inner])) {
        return next_leaf++;
      }
      return next_inner++;
    };
    for (size_t made = n; made < 2 * n - 1; ++made) {
      const size_t a = take(made);
      const size_t b = take(made);
      weight[made] = weight[a] + weight[b];
      parent[a] = static_cast<int>(made);
      parent[b] = static_cast<int>(made);
    }
    std::vector<int> depth(2 * n - 1, 0);
    int deepest = 0;
    for (size_t k = 2 * n - 1; k-- > 0;) {
      if (parent[k] >= 0) depth[k] = depth[static_cast<size_t>(parent[k])] + 1;
      if (k < n) deepest = std::max(deepest, depth[k]);
    }
    if (deepest <= max_length) {
      for (size_t k = 0; k < n; ++k) lengths[leaves[k]] = static_cast<uint16_t>(depth[k]);
      return lengths;
    }
    // Too deep: flatten the weights and build again. Each round halves the
    // spread between the weights, so the depth soon fits.
    for (auto& w : weights) {
      if (w != 0) w = (w + 1) / 2;
    }
  }
}

std::array<uint64_t, BLOCK_SYMBOLS> canonical_codes(const CodeLengths& lengths) {
  std::array<uint64_t, BLOCK_SYMBOLS> codes{};
  std::vector<int> order;
  for (int s = BLOCK_SYMBOLS - 1; s >= 0; --s) {
    if (lengths[s] != 0) order.push_back(s);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return lengths[a] < lengths[b]; });
  uint64_t code = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k > 0) code = (code + 1) << (lengths[order[k]] - lengths[order[k - 1]]);
    codes[order[k]] = code;
  }
  return codes;
}

std::vector<uint8_t> encode_block(std::span<const uint8_t> bytes) {
  const std::vector<uint16_t> symbols = lz_symbols(bytes);
  std::array<uint32_t, BLOCK_SYMBOLS> counts{};
  for (uint16_t s : symbols) ++counts[s];
  const CodeLengths lengths = huffman_code_lengths(counts);
  const auto codes = canonical_codes(lengths);

  std::vector<uint8_t> out(BLOCK_HEADER_SIZE, 0);
  for (int g = 0; g < BLOCK_LENGTH_GROUPS; ++g) {
    uint8_t high = 0;
    for (int i = 0; i < 8; ++i) {
      const uint16_t len = lengths[8 * g + i];
      high = static_cast<uint8_t>(high | ((len >> 8) & 1) << (7 - i));
      out[9 * g + 1 + i] = static_cast<uint8_t>(len & 0xFF);
    }
    out[9 * g] = high;
  }
  BitWriter writer(out);
  for (uint16_t s : symbols) writer.put(codes[s], lengths[s]);
  writer.finish();
  put_u32(out, BLOCK_LENGTHS_SIZE, static_cast<uint32_t>(writer.bits()));
  return out;
}
