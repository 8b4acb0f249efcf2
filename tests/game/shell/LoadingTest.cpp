#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/loading/ImageAtlasUtil.h"
#include "game/shell/loading/ThreadLoadResource.h"
#include "game/shell/loading/ThreadPool.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::Image;
using pivra::morla::util::StreamUtil;
using quilmar::ext::util::ImageAtlasUtil;
using quilmar::ext::util::ThreadPool;

class Loading : public test::MachineTest {};

void DrainPool() {
  while (ThreadPool::GetWorkCount() > 0) java::lang::JThread::Sleep(1);
}

TEST_F(Loading, ThePoolRunsEveryItemAndRaisesAFailureOnlyOnceDrained) {
  std::atomic<int> done = 0;
  ThreadPool::SetThreadCount(2);
  for (int i = 0; i < 5; i++) {
    ThreadPool::QueueThread([&done](const std::any& state) { done += std::any_cast<int>(state); },
                            i);
  }
  ThreadPool::QueueThread([](const std::any&) { throw IOException("pack 7 is damaged"); }, 0);
  DrainPool();
  EXPECT_EQ(done, 0 + 1 + 2 + 3 + 4);
  EXPECT_THROW(ThreadPool::IsWork(), IOException);
  EXPECT_THROW(ThreadPool::IsWork(), IOException);
  // A later load starts clean: the old error is not raised again.
  ThreadPool::ClearErrors();
  EXPECT_FALSE(ThreadPool::IsWork());
  ExpectError("pack 7 is damaged");
}

// A quit ends the workers midway through their items; a later start in the same process still
// has the whole pool.
TEST_F(Loading, AnItemEndedByAQuitGivesItsPlaceBack) {
  using java::lang::JThread;
  ThreadPool::SetThreadCount(1);
  std::atomic<bool> begun = false;
  ThreadPool::QueueThread(
      [&begun](const std::any&) {
        begun = true;
        JThread::WaitUntil([] { return false; });
      },
      0);
  while (!begun) JThread::Sleep(1);
  JThread::AbortAndJoinAll();
  JThread::abort_ = false;

  std::atomic<bool> ran = false;
  ThreadPool::QueueThread([&ran](const std::any&) { ran = true; }, 0);
  for (int waited = 0; waited < 10'000 && !ran; waited++) JThread::Sleep(1);
  EXPECT_TRUE(ran) << "the ended item still holds the only place";
}

// An image of a name and size, as the packs give them.
Ref<Image> Named(const String& name, int w, int h) {
  auto image = Image::CreateImage(w, h);
  image->SetName(name);
  return image;
}

Bytes Record(Span<const std::pair<int, String>> hints, Span<const std::pair<int, int>> lists) {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, hints.Length());
  for (const auto& [id, text] : hints) {
    StreamUtil::WriteInt(out, id);
    StreamUtil::WriteString(out, text);
  }
  StreamUtil::WriteInt(out, lists.Length());
  for (const auto& [list, count] : lists) {
    StreamUtil::WriteInt(out, list);
    StreamUtil::WriteInt(out, count);
  }
  return out.ToByteArray();
}

// A hint of a side of `points` columns that places the named images.
String HintText(int points, std::initializer_list<const char*> regions) {
  String text = String::Of(points);
  for (int i = 0; i < points; i++) text = text + "\n" + String::Of(i) + ",0";
  text = text + "\n" + String::Of(static_cast<int>(regions.size()));
  for (const char* region : regions) text = text + "\n" + region;
  return text;
}

TEST_F(Loading, AnAbsentRecordKeepsNoCountsSoTheNextStartPacksAgain) {
  const Array<ImageAtlasUtil::ImageList> lists{ImageAtlasUtil::ImageList{Named("a", 4, 4)}};
  EXPECT_FALSE(ImageAtlasUtil::Load(nullptr, lists));
  EXPECT_EQ(ImageAtlasUtil::loadList_.Size(), 0);
  // What is saved then has no list entries, so it does not match either...
  EXPECT_FALSE(ImageAtlasUtil::Load(ImageAtlasUtil::Save(), lists));
  // ...but now the counts are known, and the start after that can use the hints.
  EXPECT_EQ(ImageAtlasUtil::loadList_.Size(), 1);
  EXPECT_TRUE(ImageAtlasUtil::Load(ImageAtlasUtil::Save(), lists));
}

TEST_F(Loading, OtherCountsKeepTheHintsButNotTheCounts) {
  const Array<ImageAtlasUtil::ImageList> lists{ImageAtlasUtil::ImageList{Named("a", 4, 4)},
                                               ImageAtlasUtil::ImageList{nullptr, nullptr}};
  const std::pair<int, String> hint{3, HintText(2, {"a,0,0,4,4,1"})};
  EXPECT_FALSE(ImageAtlasUtil::Load(Record({hint}, {{0, 1}, {1, 5}}), lists));
  EXPECT_EQ(ImageAtlasUtil::hintList_.Size(), 1);
  EXPECT_EQ(ImageAtlasUtil::loadList_.ElementAt(1), std::pair(1, 2));  // empty slots count
  EXPECT_TRUE(ImageAtlasUtil::Load(Record({hint}, {{0, 1}, {1, 2}}), lists));
}

TEST_F(Loading, AHintFitsWhenEveryRegionFindsItsImageAtItsSize) {
  const Array<ImageAtlasUtil::ImageList> none{};
  const std::pair<int, String> first{0, HintText(4, {"a,0,0,4,4,1", "b,4,0,2,2,1"})};
  const std::pair<int, String> second{5, HintText(8, {"a,0,0,4,4,1"})};
  ImageAtlasUtil::Load(Record({first, second}, {}), Array<ImageAtlasUtil::ImageList>(0));
  ASSERT_EQ(ImageAtlasUtil::hintList_.Size(), 2);
  EXPECT_EQ(ImageAtlasUtil::hintList_.ElementAt(0)->imgSize(), 4);

  const ImageAtlasUtil::ImageList both{Named("b", 2, 2), nullptr, Named("a", 4, 4)};
  EXPECT_TRUE(ImageAtlasUtil::Check(4, both));
  EXPECT_FALSE(ImageAtlasUtil::Check(1024, both));  // no hint of that side
  const ImageAtlasUtil::ImageList resized{Named("b", 3, 2), Named("a", 4, 4)};
  EXPECT_FALSE(ImageAtlasUtil::Check(4, resized));
  EXPECT_TRUE(ImageAtlasUtil::Check(8, resized));
  // A name that two hints hold belongs to the first one read.
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex("a"), 0);
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex("z"), -1);
  const auto pairs = ImageAtlasUtil::GetImgList(both);
  ASSERT_EQ(pairs.Size(), 2);
  EXPECT_EQ(pairs.ElementAt(0).second, 0);
}

TEST_F(Loading, AnUnreadableRecordLosesItsHints) {
  const Bytes damaged = Record({{0, "2\n0,0\nx"}}, {});
  EXPECT_FALSE(ImageAtlasUtil::Load(damaged, Array<ImageAtlasUtil::ImageList>(0)));
  EXPECT_EQ(ImageAtlasUtil::hintList_.Size(), 0);
  EXPECT_EQ(ImageAtlasUtil::loadList_.Size(), 0);
}

using pivra::morla::ui::ResourceManager;
using quilmar::ext::util::ThreadLoadResource;

// Packs by id, as the hub keeps them.
struct Slots {
  std::map<int, Ref<ResourceManager>> packs;
  void Init(Array<Array<int>> rows) {
    ThreadLoadResource::Init(
        rows, [this](int id) { return packs.count(id) ? packs[id] : nullptr; },
        [this](int id, const Ref<ResourceManager>& pack) { packs[id] = pack; });
  }
};

TEST_F(Loading, AtlasSizesArePowersOfTwoAndIdsAppearOnce) {
  Slots slots;
  const Array<Array<int>> rows{Array<int>{2, 300}, Array<int>{3, 1024}, Array<int>{4, 256},
                               Array<int>{5, -1}};
  slots.Init(rows);
  EXPECT_EQ(rows[0][1], 512);
  EXPECT_EQ(rows[1][1], 1024);
  EXPECT_EQ(rows[2][1], 256);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(1000), 1024);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(0), 0);
  EXPECT_EQ(ThreadLoadResource::AdjustImgSize(1), 1);
  EXPECT_THROW(slots.Init(Array<Array<int>>{Array<int>{2, 255}}), ArgumentException);
  EXPECT_THROW(slots.Init(Array<Array<int>>{Array<int>{2, -1}, Array<int>{2, -1}}),
               ArgumentException);
}

TEST_F(Loading, EveryPackLoadsAndAnOldFailureIsNotRaisedAgain) {
  Slots slots;
  slots.Init(Array<Array<int>>{Array<int>{2, -1}, Array<int>{3, -1}, Array<int>{8, -1}});
  bool damaged = true;
  ThreadLoadResource::RegistLoadImage([&damaged](int id, const Ref<ResourceManager>&) {
    if (damaged && id == 3) throw IOException("pack 3 is damaged");
  });
  std::atomic<int> count = 5, max = 40;
  EXPECT_THROW(ThreadLoadResource::Load(nullptr, count, max, true), IOException);
  ExpectError("pack 3 is damaged");

  // The next load finds every pack, and the failure of the first is not raised again.
  damaged = false;
  const auto first = slots.packs[2];
  count = 5;
  EXPECT_FALSE(ThreadLoadResource::Load(nullptr, count, max, true));
  EXPECT_EQ(count, 5 + 3);  // the counter ends at its start plus the packs
  EXPECT_EQ(slots.packs.size(), 3u);
  EXPECT_NE(slots.packs[2], first);  // each load makes its packs anew
}

TEST_F(Loading, PackingFillsTheAtlasThatTheListBeforeOverflowedInto) {
  using pivra::morla::ui::ImageAtlasManager;
  const auto atlases = ImageAtlasManager::GetInstance();
  // The atlases of an earlier start in this process go; their ids stay listed, without one.
  atlases->Dispose();
  Finally tidy([&] { atlases->Dispose(); });
  const auto image = [](int width, int height) { return Image::CreateImage(width, height); };
  const auto first = image(1000, 600), second = image(1000, 600), third = image(1000, 300);
  const auto wide = image(2048, 8), alsoWide = image(2048, 8);
  const Array<ImageAtlasUtil::ImageList> lists{ImageAtlasUtil::ImageList{first, second, wide},
                                               ImageAtlasUtil::ImageList{third},
                                               ImageAtlasUtil::ImageList{alsoWide}};
  std::atomic<int> count = 0;
  ThreadLoadResource::PackAtlases(lists, count);
  EXPECT_EQ(count, 5);
  for (const auto& [placed, atlas] :
       {std::pair(first, 0), std::pair(second, 1), std::pair(third, 1)}) {
    EXPECT_TRUE(placed->IsInAtlas());
    EXPECT_EQ(placed->ImageAtlasId(), atlas);
  }
  // Too wide for any atlas: each stays outside after one empty atlas refused it.
  EXPECT_FALSE(wide->IsInAtlas());
  EXPECT_FALSE(alsoWide->IsInAtlas());
  // Three atlases were made, and none after them.
  EXPECT_GE(atlases->GetAtlasCount(), 3);
  for (int id = 0; id < atlases->GetAtlasCount(); id++) {
    EXPECT_EQ(atlases->GetAtlas(id) != nullptr, id < 3) << id;
  }
}

// A pack that is missing or damaged names its file, for the player's report.
TEST_F(Loading, AFailedPackNamesItsFile) {
  using pivra::morla::io::RecordStore;
  RecordStore::SetResourceFiles(Array<String>{"zero", "one", "ring_common"});
  Finally restore([] { RecordStore::SetResourceFiles(nullptr); });
  Slots slots;
  slots.Init(Array<Array<int>>{Array<int>{2, -1}});
  std::atomic<int> count = 0, max = 1;
  try {
    ThreadLoadResource::Load(nullptr, count, max, true);
    ADD_FAILURE() << "a missing pack loaded";
  } catch (const IOException& e) {
    EXPECT_TRUE(e.ToString().Contains("ring_common.dat")) << e.ToString().Utf8();
  }
  ExpectError("ring_common.dat");
}

}  // namespace
