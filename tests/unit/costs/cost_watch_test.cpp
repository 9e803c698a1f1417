#include "costs/cost_watch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "costs/cost_table.h"
#include "demo/kind_comparison.h"

namespace heapdemo {
namespace {

// Random operations of a comparison: every kind runs them, builds and melds included.
std::vector<HeapChange> randomOperations(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto below = [&](std::uint32_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random);
  };
  const auto keys = [&] {
    std::vector<Key> list(below(25));
    for (Key& key : list) key = below(1000);
    return list;
  };
  std::vector<HeapChange> operations;
  for (int i = 0; i < 300; ++i) {
    const std::uint32_t choice = below(100);
    HeapChange change = HeapChange::of(HeapChange::Kind::Add, below(1000));
    if (choice < 40) {
    } else if (choice < 45) {
      change = HeapChange::of(HeapChange::Kind::AddList);
      change.keys = keys();
    } else if (choice < 48) {
      change = HeapChange::of(HeapChange::Kind::Fill, 0, 999);
      change.count = 1 + below(60);
      change.seed = below(1000);
    } else if (choice < 75) {
      change = HeapChange::of(HeapChange::Kind::DeleteMin);
    } else if (choice < 85) {
      change = HeapChange::of(HeapChange::Kind::FindMin);
    } else if (choice < 87) {
      change = HeapChange::of(HeapChange::Kind::Clear);
    } else {
      change = HeapChange::of(choice < 93 ? HeapChange::Kind::Build : HeapChange::Kind::Meld);
      change.keys = keys();
    }
    operations.push_back(std::move(change));
  }
  return operations;
}

// The operations as a kind runs them in a comparison: a build where the kind has none is a
// clear and inserts, a meld where it has none is inserts.
std::vector<HeapChange> asTheKindRunsThem(const std::vector<HeapChange>& operations,
                                          const HeapKindInfo& info) {
  const KindOffers offers = HeapDemo::offers(static_cast<std::int32_t>(info.kind));
  std::vector<HeapChange> changes;
  for (const HeapChange& change : operations) {
    const bool build = change.kind == HeapChange::Kind::Build && !offers.build;
    const bool meld = change.kind == HeapChange::Kind::Meld && !info.melds;
    if (!build && !meld) {
      changes.push_back(change);
      continue;
    }
    if (change.keys.empty()) continue;
    if (build) changes.push_back(HeapChange::of(HeapChange::Kind::Clear));
    HeapChange inserts = HeapChange::of(HeapChange::Kind::AddList);
    inserts.keys = change.keys;
    changes.push_back(inserts);
  }
  return changes;
}

// The comparison's own run gives the same figures as a cost table of what each kind ran,
// and the total is the work the run counted.
TEST(CostWatch, TheComparisonsRunAgreesWithTheCostTable) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const std::vector<HeapChange> operations = randomOperations(seed);
    KindComparison comparison(operations);
    std::vector<CostWatch> watches;
    for (const HeapKindInfo& info : heapKinds()) watches.emplace_back(info.kind);
    comparison.run(false, [&](HeapKind kind) -> KindRunWatch* {
      return &watches[static_cast<std::size_t>(kind)];
    });
    ASSERT_FALSE(comparison.disagreement().has_value());
    for (std::size_t k = 0; k < heapKinds().size(); ++k) {
      const HeapKindInfo& info = heapKinds()[k];
      SCOPED_TRACE(std::string(info.word) + ", seed " + std::to_string(seed));
      ASSERT_EQ(watches[k].kind(), info.kind);
      const CostTable table = CostTable::of(asTheKindRunsThem(operations, info), info.kind);
      ASSERT_FALSE(table.rows().empty());
      EXPECT_EQ(watches[k].actualSum(), table.rows().back().actualSum);
      EXPECT_NEAR(watches[k].largestAmortized(), table.largestAmortized(), 1e-9);
      const WorkCounts& w = comparison.results()[k].work;
      EXPECT_EQ(watches[k].actualSum(), w.comparisons + w.moves + w.links + w.cuts + w.rebuilds);
    }
    // The watch changes neither the work nor the answers of the run.
    KindComparison plain(operations);
    plain.run(false);
    for (std::size_t k = 0; k < heapKinds().size(); ++k) {
      EXPECT_EQ(plain.results()[k].work, comparison.results()[k].work);
      EXPECT_EQ(plain.results()[k].answers, comparison.results()[k].answers);
    }
  }
}

// Nothing run: no rows, and 0 for both figures.
TEST(CostWatch, NoOperationsGiveNoCost) {
  KindComparison comparison({});
  CostWatch watch(HeapKind::Pairing);
  comparison.run(false, [&](HeapKind kind) -> KindRunWatch* {
    return kind == HeapKind::Pairing ? &watch : nullptr;
  });
  EXPECT_EQ(watch.actualSum(), 0U);
  EXPECT_EQ(watch.largestAmortized(), 0.0);
}

}  // namespace
}  // namespace heapdemo
