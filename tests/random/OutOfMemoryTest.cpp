// Failures of memory that the driver once found mishandled.
#include "driver/FailingAllocator.h"
#include "hobj/Host.h"
#include "kd/zero/hb/HostObjects.h"
#include "model/Fixture.h"
#include "vevidiri/entry/EntryPoints.h"

namespace model_test {
namespace {

using OutOfMemory = ModelTest;

/// Lets `call` fail at each allocation in turn, with a `check` after each, until it succeeds.
template <class Call, class Check>
void failEachAllocation(Call call, Check check) {
  // Grants 0 allocations, then 1, then 2, until `call` gets through or an expectation fails.
  // `call` runs again on whatever a failed attempt left, so it has to be repeatable.
  for (std::size_t granted = 0; !testing::Test::HasFailure(); ++granted) {
    try {
      // The limit ends with the try block, before the handler runs, so `check` can allocate
      // freely.
      const driver::MemoryLimit limit(granted);
      return call();
    } catch (const std::bad_alloc&) {
      check();
    }
  }
}

TEST_F(OutOfMemory, ALinkResolvesAtBothEndsOrAtNeither) {
  const auto param = ParamState::create(model);
  const auto tag = TagState::create(model);
  auto& tagged = tag.getTaggedMutable();
  // Each end holds only a proxy of the other, so resolving one has to change both.
  param.getTagsMutable().add(proxyTo(tag, model));
  tagged.insert(proxyTo(param, model));

  // Resolves from the tag's side but looks at the parameter's side, where half a link would show.
  failEachAllocation([&] { tagged.resolveAll(); },
                     [&] { EXPECT_TRUE(stored(param.getTags()).front().isProxy()); });
  EXPECT_THAT(stored(tagged), ElementsAre(param));
  EXPECT_THAT(stored(param.getTags()), ElementsAre(tag));
}

TEST_F(OutOfMemory, AChildGetsItsContainerOnlyWithItsPlaceInALongList) {
  auto& operands = BooleanOperation::create(model).getOperandsMutable();
  const auto repeated = Ref::create(model), child = Ref::create(model);
  // The long run of entries puts the proxy at position 100, far from the start of the list.
  for (int i = 0; i < 100; ++i) operands.add(repeated);
  operands.add(proxyTo(child, model));

  failEachAllocation([&] { operands.resolveAll(); }, [&] { EXPECT_FALSE(child.container()); });
  EXPECT_EQ(stored(operands).back(), child);
}

TEST_F(OutOfMemory, ComparingASavedProxyAfterTheCommitNeedsNone) {
  auto& operands = BooleanOperation::create(model).getOperandsMutable();
  const auto child = Ref::create(model);
  // The proxy carries the child's identifier but names another model, with a name too long to be
  // stored in place, so copying it would allocate.
  operands.add(createProxy<Ref>(model, {child->identifier(), u"a model with a very long name"s}));
  // Starts only after the setup, so the one commit counted below is that of the replacement.
  observe();

  failEachAllocation([&] { operands.genericReplace(child, 0); },
                     [&] { EXPECT_FALSE(child.container()); });
  // The failed attempts must not have reported a commit.
  EXPECT_EQ(recorder.commits, 1);
}

TEST_F(OutOfMemory, AMessageThatCannotBeCopiedThrows) {
  const kd0::messages::NoSuchType message(u"a name that is too long to be stored in place");
  std::optional<kd0::messages::NoSuchType> copy;
  // `emplace` leaves the optional empty if the constructor throws, so a partial copy would show
  // here.
  failEachAllocation([&] { copy.emplace(message); }, [&] { EXPECT_FALSE(copy); });
  EXPECT_EQ(copy->arguments(), message.arguments());
}

TEST_F(OutOfMemory, ABuilderKeepsNoValueThatItFailedToTake) {
  IntegerArrayParamData::Builder builder(model);
  const meta::Property values = IntegerArrayParamData::metaClass()->getProperty(u"Value");
  // All attempts use the same builder, so a value kept by a failed one would show as set, or as a
  // second 7 in the final list.
  failEachAllocation([&] { builder.setOrAdd(values, Value::of(std::int64_t{7})); },
                     [&] { EXPECT_FALSE(builder.isSet(values->getIndex())); });
  EXPECT_THAT(builder.create().getValue(), ElementsAre(7));
}

TEST_F(OutOfMemory, AHostCallThatCannotAnswerHasNotTakenEffect) {
  KrInitialize_vevidiri_config_datamodel();
  const hobj::Host host;
  const qxArray hostModel = hb::announceModel(model);
  const auto construct = [&] {
    return host.construct(ParamState::metaClass()->getDottedName(), {hostModel});
  };
  // The host defines its classes on first need, which would use up the first failures.
  host.call(construct(), "createIntoMetadata");

  qxArray owner;
  // The size must stay what it was before the first attempt: a construction that fails leaves no
  // element behind.
  failEachAllocation([&] { owner = construct(); }, [&] { EXPECT_EQ(model->size(), 2U); });
  // Tries the same host object again and again, so a failed call must not have attached it
  // already.
  failEachAllocation([&] { host.call(owner, "createIntoMetadata"); },
                     [&] { EXPECT_FALSE(hb::extractElement<ParamState>(owner).hasMetadata()); });
}

}  // namespace
}  // namespace model_test
