// A model with an observer that writes down all it is told, and short names for the tests.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ErrorId.h"
#include "support/Metamodel.h"
#include "vevidiri/config_datamodel.h"

namespace model_test {

using namespace std::string_literals;
using namespace kd::zero;
using namespace vevidiri::internal::config::data;
using namespace vevidiri::internal::config::expr;
using namespace vevidiri::internal::config::runtime;
using namespace vevidiri::internal::config::schema;
using namespace vevidiri::internal::ext;
using testing::ElementsAre;
using testing::IsEmpty;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

// The statement runs inside a lambda that captures by reference, so it can use the test's locals.
// The key is joined to the prefix by the preprocessor's literal rules and must therefore be a
// string literal.
#define EXPECT_ERROR(statement, key) \
  EXPECT_EQ(support::errorIdOf([&] { statement; }), "kd0:messages:" key)

inline meta::Property propertyOf(const ModelElement& element, std::u16string_view name) {
  return element.getMetaClass()->getProperty(name);
}

/// What a collection stores, with no proxy resolved.
inline std::vector<ModelElement> stored(const ReferenceCollection& collection) {
  return collection.getAllValuesAndProxies();
}

template <class T>
T proxyTo(const T& target, const Model& model) {
  // The flag is true when the proxy is to live in another model than its target.
  return createProxy<T>(model, target->getPersistentProxyId(model != target.getModel()));
}

// Nothing here clears the records; a test that measures several steps has to do so itself.
struct Recorder : ModelObserver {
  void modifying(const ModelElement::Impl& element, unsigned long index) override {
    announced.emplace_back(&element, index);
  }
  void created(const ModelElement& element) override { announcedCreated.push_back(element); }
  void committed(const ChangeSet& changes) noexcept override {
    ++commits;
    // The hook is optional. Calling an empty std::function would throw, and in a noexcept method
    // that ends the program.
    if (onCommit) onCommit(changes);
  }

  std::vector<std::pair<const ModelElement::Impl*, unsigned long>> announced;
  std::vector<ModelElement> announcedCreated;
  int commits = 0;
  std::function<void(const ChangeSet&)> onCommit;
};

class ModelTest : public testing::Test {
 protected:
  void observe() { model->setObserver(&recorder); }

  // Declared before the model and so destroyed after it, which keeps the observer's pointer valid
  // while the model goes down.
  Recorder recorder;
  Model model = Model::create();
};

}  // namespace model_test
