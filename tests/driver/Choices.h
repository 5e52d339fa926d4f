// Every decision of a run is read from a string of bytes, which a seed or a fuzzer supplies.
#pragma once

#include <cstdint>
#include <span>

namespace driver {

/// Once the bytes are used up, every choice is the first one.
class Choices {
 public:
  explicit Choices(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  bool exhausted() const { return m_bytes.empty(); }

  std::size_t below(std::size_t limit) {
    if (limit <= 1) return 0;
    const std::size_t low = next();
    return (limit <= 64 ? low : low + 256 * next()) % limit;
  }

  bool oneIn(std::size_t cases) { return below(cases) == cases - 1; }

  template <class Range>
  auto among(const Range& range) {
    return *std::next(std::begin(range), below(std::size(range)));
  }

 private:
  std::size_t next() {
    if (exhausted()) return 0;
    const std::size_t byte = m_bytes.front();
    m_bytes = m_bytes.subspan(1);
    return byte;
  }

  std::span<const std::uint8_t> m_bytes;
};

}  // namespace driver
