// A model whose elements have names, so that a collection's contents can be compared as a text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fundix/Text.h"
#include "vevidiri/config_datamodel.h"

namespace collections {

using namespace kd::zero;
using namespace vevidiri::internal::config;
using namespace vevidiri::internal::config::runtime;
using testing::ElementsAre;

namespace messages = kd0::messages;

/// Counts what a model tells its observer while it exists.
class Watcher : public ModelObserver {
 public:
  explicit Watcher(const Model& model) : m_model(model) { m_model->setObserver(this); }
  ~Watcher() override { m_model->setObserver(nullptr); }

  void modifying(const ModelElement::Impl&, unsigned long) override { ++announcements; }
  void committed(const ChangeSet& changes) noexcept override {
    ++commits;
    modified = changes.modified.size();
  }

  int announcements = 0;
  int commits = 0;
  std::size_t modified = 0;  ///< By the last commit.

 private:
  Model m_model;
};

class Fixture : public testing::Test {
 protected:
  /// A state also gets its name as its key.
  template <class T>
  T make(const std::string& name, const Model& home) {
    const T element = T::create(home);
    m_names[element.getUuid()] = name;
    if constexpr (std::derived_from<T, GlobalState>) {
      element.setKey(fz::i18n::utf8_to_ustring(name));
    }
    return element;
  }
  template <class T>
  T make(const std::string& name) {
    return make<T>(name, model);
  }
  template <class T>
  T makeDead() {
    const T element = make<T>("dead");
    element.destroy();
    return element;
  }

  template <class T>
  T proxyTo(const T& target, bool withModel = false) {
    return createProxy<T>(model, target->getPersistentProxyId(withModel));
  }
  /// A proxy whose target does not exist.
  template <class T>
  T danglingProxy() {
    return proxyTo(makeDead<T>());
  }

  /// "~a" is a proxy to "a", and "-" an empty handle.
  std::string show(const ModelElement& element) const {
    if (!element.get()) return "-";
    return (element.isProxy() ? "~" : "") + m_names.at(element.getUuid());
  }
  template <class Range>
  std::string showAll(const Range& elements) const {
    std::string text;
    for (const auto& element : elements) text += (text.empty() ? "" : " ") + show(element);
    return text;
  }
  /// As stored: resolves nothing.
  std::string show(const ReferenceCollection& collection) const {
    return showAll(collection.getAllValuesAndProxies());
  }

  template <class Action>
  int announcementsOf(Action action) {
    const Watcher watcher(model);
    action();
    return watcher.announcements;
  }

  Model model = Model::create();

 private:
  std::map<Uuid, std::string> m_names;
};

}  // namespace collections
