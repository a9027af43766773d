#pragma once
// A fresh temporary directory that becomes the working directory for the
// life of the object, with an empty playerdata/ in it unless asked not to.
// Everything in it is removed afterwards.

#include <string>

class ScratchDir {
 public:
  explicit ScratchDir(bool with_playerdata = true);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Whole-file helpers for fixtures.
namespace scratch {
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
bool path_exists(const std::string& path);
}  // namespace scratch
