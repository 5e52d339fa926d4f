// A builder collects the values of an element that does not exist yet, then creates it with its
// children in one transaction. It can create again.
#pragma once

#include <memory>
#include <unordered_map>

#include <boost/dynamic_bitset_fwd.hpp>

#include "kd/zero/ModelElement.h"

namespace kd::zero {

class FUNDIX_EXPORT ModelElement::Builder {
 public:
  class Orchestrator;

  virtual ~Builder();

  virtual const meta::Class& getMetaClass() const = 0;
  /// A copy that shares no child builder with this one.
  virtual std::unique_ptr<Builder> clone() const = 0;

  /// Sets a single value or adds one to a list. This version raises the error for a property that
  /// takes no value.
  virtual void setOrAdd(const meta::Property& property, const Value& value);
  /// Sets or adds a child, whose builder is taken from the caller unless an error is raised.
  virtual void setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child);

  const Model& getModel() const noexcept { return m_model; }
  void setModel(Model model) noexcept { m_model = std::move(model); }

  /// A nil UUID is replaced by a random one. Raises `CannotCreateWithoutModel` without a model.
  ModelElement create(const Uuid& uuid = {}) { return doCreate(false, uuid); }
  /// With `nested` the element is neither announced nor given its children.
  virtual ModelElement doCreate(bool nested, const Uuid& uuid);
  /// Creates the element of a child builder as a part of this builder's running creation.
  ModelElement createChild(Builder& child) const;

  /// A new element of the builder's class with its defaults, for `Impl::enrol` to take over.
  virtual Impl* construct(const Uuid& uuid) = 0;

  /// Only properties whose set bit is on reach the element.
  bool isSet(unsigned long index) const noexcept;

 protected:
  /// `bitCount` is one more than the number of properties.
  Builder(Model model, unsigned long bitCount);
  explicit Builder(unsigned long bitCount) : Builder(Model(), bitCount) {}
  Builder(const Builder& other);
  Builder(Builder&& other) noexcept;
  Builder& operator=(const Builder& other);
  Builder& operator=(Builder&& other) noexcept;

  /// Makes room for the set bits, so that `markSet` cannot fail once a value has been taken.
  void reserveSetBits();
  void markSet(unsigned long index);
  /// Gives the collected values and references to the element, which is whole and counted.
  virtual void initialize(Impl& element) = 0;
  virtual void createChildren(Impl& element) = 0;

 private:
  ModelElement build(bool nested, const Uuid& uuid);

  Model m_model;
  std::unique_ptr<zqboost::dynamic_bitset<unsigned long>> m_setBits;
  unsigned long m_bitCount;
  Orchestrator* m_orchestrator = nullptr;
};

/// One creation: its transaction, and the builders that take part.
class FUNDIX_EXPORT ModelElement::Builder::Orchestrator {
 public:
  explicit Orchestrator(Builder* root);
  Orchestrator(const Orchestrator&) = delete;
  ~Orchestrator();

  /// The builder creates in the root's model from now on.
  void addBuilder(Builder* builder);
  ModelElement getCreatedElement(Builder* builder) const;
  void commit();

 private:
  friend Builder;

  void releaseBuilders() noexcept;

  Model m_model;
  Transaction m_transaction;
  std::unordered_map<Builder*, ModelElement> m_created;
};

}  // namespace kd::zero
