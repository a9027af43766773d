/*
 * Moves the whole process into a new temporary directory and back again, so relative paths in a
 * test land there. Because the working directory is shared by the process, nested objects must end
 * in reverse order.
 */
#include "support/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

ScratchDir::ScratchDir(bool with_playerdata) {
  previous_ = std::filesystem::current_path().string();
  // mkdtemp overwrites the six X characters in place, so the buffer must be writable.
  std::vector<char> name{'/', 't', 'm', 'p', '/', 'q', 'm', 'r', '-', 'X', 'X', 'X', 'X', 'X', 'X', '\0'};
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
  std::filesystem::current_path(path_);
  if (with_playerdata) std::filesystem::create_directory("playerdata");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Leaves the directory before deleting it; the error codes keep the destructor from throwing.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

namespace scratch {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool path_exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace scratch
