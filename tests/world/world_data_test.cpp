#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_checker.h"

namespace {

const std::string MAPS = QUELMOOR_SOURCE_DIR "/data/maps";
const std::string FIXTURES = QUELMOOR_TEST_DATA;

std::vector<MapPoint> map_points() {
  std::vector<MapPoint> points;
  std::string error;
  EXPECT_TRUE(read_map_points(FIXTURES + "/map_points.txt", &points, &error)) << error;
  return points;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(WorldData, every_area_passes_the_map_checks) {
  const CheckReport report = check_world(load_world_maps(MAPS), map_points());
  for (const std::string& note : report.notes) std::printf("note: %s\n", note.c_str());
  EXPECT_TRUE(report.failures.empty()) << report.failures.size() << " failures:\n"
                                       << joined(report.failures);
}

}  // namespace
