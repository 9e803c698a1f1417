#include "demo/kind_comparison.h"

#include <utility>

#include "demo/random_keys.h"

namespace heapdemo {

std::vector<ComparedOperation> comparedOperations(std::span<const HeapChange> changes,
                                                  std::size_t* leftOut) {
  std::vector<ComparedOperation> operations;
  std::size_t skipped = 0;
  for (const HeapChange& change : changes) {
    ComparedOperation operation;
    switch (change.kind) {
      case HeapChange::Kind::Add:
        operation.keys = {change.value};
        break;
      case HeapChange::Kind::AddList:
        operation.keys = change.keys;
        break;
      case HeapChange::Kind::Fill:
        operation.kind = ComparedOperation::Kind::Fill;
        operation.count = change.count;
        operation.largest = change.delta;
        operation.seed = change.seed;
        break;
      case HeapChange::Kind::DeleteMin:
        operation.kind = ComparedOperation::Kind::DeleteMin;
        break;
      case HeapChange::Kind::Clear:
        operation.kind = ComparedOperation::Kind::Clear;
        break;
      default:
        ++skipped;
        continue;
    }
    operations.push_back(std::move(operation));
  }
  if (leftOut != nullptr) *leftOut = skipped;
  return operations;
}

KindComparison::KindComparison(std::vector<ComparedOperation> operations)
    : operations(std::move(operations)) {}

void KindComparison::apply(const HeapKindInfo& info, WorkCounts& tally,
                           std::vector<Key>& answers) const {
  std::unique_ptr<PriorityHeap> heap;
  const auto fresh = [&] {
    heap = info.make();
    heap->setTally(&tally);
  };
  fresh();
  for (const ComparedOperation& operation : operations) {
    switch (operation.kind) {
      case ComparedOperation::Kind::Add:
        heap->insertAll(operation.keys);
        break;
      case ComparedOperation::Kind::Fill: {
        RandomKeys keys(operation.seed, operation.largest);
        for (std::uint32_t i = 0; i < operation.count; ++i) heap->insert(keys.next());
        break;
      }
      case ComparedOperation::Kind::FindMin:
      case ComparedOperation::Kind::DeleteMin: {
        const bool find = operation.kind == ComparedOperation::Kind::FindMin;
        answers.push_back(find ? heap->findMin() : heap->extractMin());
        break;
      }
      case ComparedOperation::Kind::Clear:
        // As the window clears: a new heap, which is no work.
        fresh();
        break;
    }
  }
  heap->setTally(nullptr);
}

void KindComparison::run(bool timed) {
  results_.clear();
  for (const HeapKindInfo& info : heapKinds()) {
    KindResult result{info.kind, {}, {}, std::nullopt};
    // One run that counts as it goes: timing a second, silent run would cost the whole
    // comparison twice the kinds' own time.
    const auto start = std::chrono::steady_clock::now();
    apply(info, result.work, result.answers);
    if (timed)
      result.time = std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now() - start);
    results_.push_back(std::move(result));
  }
}

std::optional<Disagreement> KindComparison::disagreement() const {
  if (results_.empty()) return std::nullopt;
  const KindResult& first = results_.front();
  for (const KindResult& other : results_) {
    const std::size_t common = std::min(first.answers.size(), other.answers.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (first.answers[i] != other.answers[i])
        return Disagreement{i, first.kind, first.answers[i], other.kind, other.answers[i]};
    }
  }
  return std::nullopt;
}

}  // namespace heapdemo
