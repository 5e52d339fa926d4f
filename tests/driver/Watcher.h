// An observer that holds each change set against snapshots, and refuses a change when told to.
#pragma once

#include <exception>

#include "driver/Roster.h"
#include "kd/zero/ModelObserver.h"

namespace driver {

class Watcher final : public ModelObserver {
 public:
  struct Refusal {};
  static constexpr std::size_t kNever = ~std::size_t(0);

  /// The model must outlive the watcher, and have no transaction open.
  Watcher(Model::Impl& model, Roster& roster);
  Watcher(const Watcher&) = delete;
  ~Watcher() override;

  /// Throws a `Refusal` at every announcement after the next `count`.
  void refuseAfter(std::size_t count) { m_patience = count; }
  /// To be called after each step. Throws what was found during it.
  void check(const std::shared_ptr<const Snapshot>& now);

 private:
  void modifying(const ModelElement::Impl& element, unsigned long index) override;
  void created(const ModelElement& element) override;
  void committed(const ChangeSet& changes) noexcept override;

  void losePatience();
  void meddle(const ModelElement& element);
  void compare(const ChangeSet& changes, std::shared_ptr<const Snapshot> now);

  Model::Impl& m_model;
  Roster& m_roster;
  std::shared_ptr<const Snapshot> m_reported;  // The state that the change sets so far add up to.
  std::size_t m_patience = kNever;
  std::exception_ptr m_fault;
};

}  // namespace driver
