/*
 * Tests DataFiles on temporary folders, alone and as the storage behind AnalyticsFile: names must
 * not lead out of the folder, and the log must keep within its size.
 */
#include "engine/services/data_files.h"

#include <gtest/gtest.h>

#include "engine/services/analytics_file.h"
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(DataFilesTest, NoNameLeadsOutOfTheFolder) {
  const tests::TemporaryFolder folder;
  DataFiles outer(folder.path());
  DataFiles inner(folder.path() / "data");
  ASSERT_FALSE(outer.Write("secret", "kept"));

  // One name climbs with ".." and the other is absolute; both point at the file that outer wrote.
  // Write and Append give a result that tests true on failure, hence EXPECT_TRUE.
  for (const std::string& name : {std::string("../secret"), (folder.path() / "secret").string()}) {
    EXPECT_FALSE(inner.Read(name));
    EXPECT_TRUE(inner.Write(name, "lost"));
    EXPECT_TRUE(inner.Append(name, "lost"));
    inner.Rename(name, "stolen");
    inner.Delete(name);
    EXPECT_FALSE(inner.Write(DataFiles::SafeName(name), "inside"));
  }
  EXPECT_EQ(outer.Read("secret"), "kept");
}

TEST(DataFilesTest, TheAnalyticsFileStaysWithinItsSizeAndKeepsTheNewest) {
  const tests::TemporaryFolder folder;
  for (const std::filesystem::path& path : {folder.path(), std::filesystem::path()}) {
    DataFiles files(path);
    const Log log(StandardErrorSink());
    AnalyticsFile analytics(files, log);
    for (int i = 0; i < 100; ++i) analytics.Send(std::string(10'000, 'x'), std::nullopt);
    // The byte 0xFF is never valid in UTF-8, so the written line must hold U+FFFD in its place.
    analytics.Send("\"\xff\n", 0.1f);

    EXPECT_LE(files.Size("analytics.jsonl"), AnalyticsFile::kLargestSize);
    EXPECT_LE(files.Size("analytics.old.jsonl"), AnalyticsFile::kLargestSize);
    const std::string lines = files.Read("analytics.jsonl").value();
    EXPECT_EQ(lines.substr(lines.rfind('{')),
              "{\"service\":\"design\",\"event\":\"\\\"\ufffd\\n\",\"value\":0.1}\n");
  }
}

}  // namespace
}  // namespace engine
