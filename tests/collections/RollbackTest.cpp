// Random changes to every kind of collection: each is undone exactly, whether by an abandoned
// transaction, an observer's refusal or a lack of memory, and each leaves both ends in step.
#include <algorithm>
#include <functional>
#include <random>

#include "collections/Allocations.h"
#include "collections/Fixture.h"

namespace collections {
namespace {

using Step = std::function<void()>;

// Builds a small model, draws random steps against its collections and compares text snapshots
// taken before and after. Steps from `upkeepSteps` keep both ends of a link consistent and may be
// applied for good; steps from `rawSteps` may break the links or destroy elements and therefore
// run only inside transactions that are abandoned. A step may also fail by itself, for example at
// a bad index, and must then leave no trace either. Failures are provoked by this observer or by a
// limit on allocations.
class Refuser : public Watcher {
 public:
  Refuser(const Model& model, int accepted) : Watcher(model), m_accepted(accepted) {}

  // The counter runs on below zero, so exactly one announcement is refused. With 2 accepted, the
  // calls see 2, 1 and 0; the third throws and later ones pass.
  void modifying(const ModelElement::Impl&, unsigned long) override {
    if (m_accepted-- == 0) throw std::runtime_error("refused");
  }

 private:
  int m_accepted;
};

class RollbackTest : public Fixture {
 protected:
  RollbackTest() {
    populate<ParamState>("p", 8);
    populate<CategoryState>("c", 3);
    populate<TagState>("t", 3);
    populate<PerspectiveState>("v", 1);
    populate<ConfigurationState>("k", 2);
    // Collects the stored collections that hold many elements and for which the model has at least
    // one candidate, as `pick` cannot choose from nothing. The pointers are kept for the whole
    // test, so a collection has to stay at its address even while a transaction has destroyed its
    // owner.
    for (const ModelElement& element : m_elements) {
      for (const meta::Property& property : element.getMetaClass()->getAllProperties()) {
        if (!property->isMany() || property->isDerived()) continue;
        if (candidatesFor(property->getType()).empty()) continue;
        m_collections.push_back(
            static_cast<ReferenceCollection*>(storedValue(element, property).getCollection()));
      }
    }
    m_elements[1].as<ParamState>().setKey(u"p0");  // So that keys can collide.
  }

  /// Calls that keep both ends in step.
  std::vector<Step> upkeepSteps(ReferenceCollection& target, const ModelElement& element) {
    GenericCollectionInterface* const generic = target.getGenericInterface();
    // Four copies of the addition against one removal, and a clear offered just one time in four,
    // keep the collections from being empty most of the time.
    std::vector<Step> steps(4, [=] { generic->genericAdd(element); });
    steps.push_back([=] { generic->genericRemove(element); });
    if (below(4) == 0) steps.push_back([=] { generic->genericClear(); });

    // May equal the size, which suits an insertion; a replacement or removal there is refused,
    // which is a case worth trying too. The range steps below erase from `index / 3` up to
    // `index`, so 7 removes entries 2 to 6.
    const std::size_t index = below(generic->genericSize() + 1);
    if (auto* const list = dynamic_cast<ElementSequenceCore*>(&target)) {
      steps.push_back([=] { list->genericInsert(element, index); });
      steps.push_back([=] { list->genericEnsureAt(element, index); });
      steps.push_back([=] { list->genericReplace(element, index); });
      steps.push_back([=] { list->genericRemoveAt(index); });
    }
    if (auto* const list = dynamic_cast<ElementSequence<ControllableState>*>(&target)) {
      steps.push_back([=] { list->erase(list->begin() + index / 3, list->begin() + index); });
    }
    if (auto* const set = dynamic_cast<UnorderedElementSet<ControllableState>*>(&target)) {
      steps.push_back([=] { set->erase(set->begin() + index / 3, set->begin() + index); });
    }
    if (auto* const map = dynamic_cast<ElementMap<std::u16string, ParamState>*>(&target)) {
      steps.push_back([=] { map->insert(element.as<ParamState>(), REPLACE_EXISTING); });
      steps.push_back([=] { map->erase(map->begin(), std::next(map->begin(), index)); });
    }
    return steps;
  }

  /// Calls with proxies, calls without upkeep, and destruction.
  std::vector<Step> rawSteps(ReferenceCollection* target, const ModelElement& element) {
    const ModelElement proxy =
        createProxy(model, element.getMetaClass(), element->getPersistentProxyId(below(2) == 0));
    // A step must be copyable to fit in a `std::function`, so the copy is shared. It holds one
    // entry, an element or a proxy, for `copyContents` to take over.
    const std::shared_ptr<ReferenceCollection> copy = target->createDetached();
    copy->basicAddWithProxy(below(2) == 0 ? element : proxy);
    const std::size_t index = below(3);
    return {
        [=] { target->genericAdd(proxy); },
        [=] { target->basicAddWithProxy(proxy); },
        [=] { target->basicConvertToProxy(element, proxy); },
        [=] { target->getGenericInterface()->genericClear(); },
        [=] { target->basicAdd(element); },
        [=] { target->basicRemove(element); },
        [=] { target->basicClear(); },
        [=] { target->copyContents(*copy); },
        [=] { target->resolveAll(); },
        [=] { target->resolveLocal(); },
        [=] { target->replaceProxy(element, index); },
        [=] { target->basicContainsProxyTo(element); },
        [=] { target->genericRemove(proxy); },
        [=] { element.destroy(); },
    };
  }

  std::vector<Step> valueSteps() {
    const std::size_t index = below(3);
    // With four possible letters, ids soon repeat and entries collide. Twenty characters exceed
    // the inline buffer of common string implementations, so making such a string allocates and
    // gives the memory test something to fail.
    const std::u16string text(20, static_cast<char16_t>(u'a' + below(4)));
    const auto value = schema::EvalDef().setCode(text);
    const auto entry = schema::ControllerDef().setId(text).setClass(std::u16string(index, u'x'));
    auto* const list = &m_definition.getLogicMutable();
    auto* const flags = &m_flag.getAllowedValuesMutable();
    auto* const map = &m_schema.getControllersMutable();
    return {
        [=] { list->push_back(value); },
        [=] { list->insert(list->begin() + index, value); },
        [=] { list->erase(list->begin() + index); },
        [=] { list->getGenericInterface()->genericReplace(Value::of(value), index); },
        [=] { index == 0 ? list->clear() : list->copyValues(*list); },
        [=] { flags->insert(flags->begin(), index == 0); },
        [=] { flags->erase(flags->begin() + index); },
        [=] { map->insert(entry, REPLACE_EXISTING); },
        [=] { index == 0 ? map->clear() : map->genericRemove(Value::of(entry)); },
    };
  }

  // One step in six goes to the value collections. Otherwise the collection is drawn first and
  // then an element of a type it can hold, so a wrong type is not among the reasons for a failure.
  Step anyStep(bool raw) {
    if (below(6) == 0) return pick(valueSteps());
    ReferenceCollection* const target = pick(m_collections);
    const ModelElement element = pick(candidatesFor(target->getCollectionType()));
    return pick(raw ? rawSteps(target, element) : upkeepSteps(*target, element));
  }

  // Catches a refusal, a bad index and a failed allocation alike, since the callers care that
  // nothing has changed and not why.
  static bool succeeds(const Step& step) {
    try {
      step();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // Must not change what it records, so single values are read without resolving proxies.
  std::string snapshot() const {
    std::string text;
    for (const ModelElement& element : m_elements) {
      text += show(element) + (element ? " in " : " dead in ") + show(element.container());
      if (element.isA(ControllableState::metaClass())) text += " of " + show(categoryOf(element));
      text += "\n";
    }
    for (const ReferenceCollection* const collection : m_collections) {
      text += show(*collection) + "\n";
      // Membership is asked separately from the listing above: a lookup that went wrong after a
      // rollback would not show in the entries alone.
      for (const ModelElement& element : m_elements)
        text += collection->basicContains(element) ? '1' : '0';
    }
    for (const schema::EvalDef& value : m_definition.getLogic()) text += narrow(value.getCode());
    for (const bool flag : m_flag.getAllowedValues()) text += flag ? 'T' : 'F';
    for (const auto& [key, value] : m_schema.getControllers())
      text += narrow(key + value.getClass());
    return text;
  }

  void expectBothEndsInStep() const {
    for (const ReferenceCollection* const collection : m_collections) {
      const ModelElement owner(collection->getOwner());
      const meta::Property& property = collection->getCollectionProperty();
      const std::vector<ModelElement> entries = collection->getAllValues();
      for (const ModelElement& element : candidatesFor(property->getType())) {
        const auto count = std::count(entries.begin(), entries.end(), element);
        if (property->isComposite()) {
          // A containment may list a child repeatedly, so any positive count goes with being its
          // container.
          ASSERT_EQ(count > 0, element.container() == owner) << snapshot();
        } else if (collection->getOpposite()) {
          // Compares the count itself with the answer of the far end. An entry listed twice gives
          // 2 and fails, so this also checks that a link is not doubled.
          ASSERT_EQ(count, element->inverseContains(owner, collection->getOpposite()))
              << snapshot();
        }
      }
    }
  }

  // About two steps in forty are preceded by a nested transaction, down to the given depth. Each
  // level compares with its own snapshot, so an inner rollback must restore the middle of the
  // outer transaction and not its beginning.
  void changeAndAbandon(int depth) {
    const std::string before = snapshot();
    Transaction transaction = model.beginTransaction();
    for (int i = 0; i < 40; ++i) {
      if (depth > 0 && below(20) == 0) changeAndAbandon(depth - 1);
      succeeds(anyStep(below(2) == 0));
    }
    // The count is compared before the snapshot below, which allocates strings of its own.
    const std::size_t allocated = allocations::count();
    transaction.abandon();
    ASSERT_EQ(allocations::count(), allocated);
    ASSERT_EQ(snapshot(), before);
  }

  std::size_t below(std::size_t limit) { return m_random() % limit; }

 private:
  static std::string narrow(const std::u16string& text) { return fz::i18n::ustring_to_utf8(text); }
  static Value storedValue(const ModelElement& element, const meta::Property& property) {
    return element->getPropertyValue(property,
                                     ModelElement::Impl::ReflectionPrivateTag::NO_PROXY_RESOLVE);
  }
  static ModelElement categoryOf(const ModelElement& state) {
    return storedValue(state, ControllableState::metaClass()->getProperty(u"Category")).element();
  }

  template <class T>
  void populate(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) m_elements.push_back(make<T>(prefix + std::to_string(i)));
  }
  template <class T>
  T pick(const std::vector<T>& choices) {
    // The choices must not be empty, as `below(0)` would divide by zero.
    return choices[below(choices.size())];
  }
  std::vector<ModelElement> candidatesFor(const meta::Type& type) const {
    std::vector<ModelElement> candidates = m_elements;
    std::erase_if(candidates, [&](const ModelElement& element) {
      return !element.getMetaClass()->conformsTo(type);
    });
    return candidates;
  }

  // Starts from the standard's default seed, so each run draws the same numbers and a failure can
  // be repeated.
  std::mt19937 m_random;
  std::vector<ModelElement> m_elements;
  std::vector<ReferenceCollection*> m_collections;
  schema::ParamDef m_definition = make<schema::ParamDef>("definition");
  schema::SchemaData m_schema = make<schema::SchemaData>("schema");
  data::BooleanParamData m_flag = make<data::BooleanParamData>("flag");
};

TEST_F(RollbackTest, AnAbandonedTransactionRestoresEverythingWithoutAllocating) {
  for (int round = 0; round < 40; ++round) {
    // These steps stay in effect, so later rounds start from ever different contents. The check
    // has to follow them directly, while raw steps have not yet been run in this round.
    for (int i = 0; i < 20; ++i) succeeds(anyStep(false));
    ASSERT_NO_FATAL_FAILURE(expectBothEndsInStep());
    ASSERT_NO_FATAL_FAILURE(changeAndAbandon(2));
  }
}

TEST_F(RollbackTest, AChangeThatAnObserverRefusesLeavesNoTrace) {
  int refused = 0;
  for (int i = 0; i < 600; ++i) {
    const Step step = anyStep(false);
    const std::string before = snapshot();
    // Lets one more announcement through at each attempt until the step succeeds. A step with two
    // announcements is refused at 0 and 1, succeeds at 2 and adds 2 to `refused`. One that fails
    // by itself uses up all four attempts. The snapshot stays valid for them because a failed
    // attempt must change nothing.
    for (int accepted = 0; accepted < 4; ++accepted, ++refused) {
      const Refuser refuser(model, accepted);
      if (succeeds(step)) break;
      ASSERT_EQ(snapshot(), before);
    }
    ASSERT_NO_FATAL_FAILURE(expectBothEndsInStep());
  }
  EXPECT_GT(refused, 600);
}

TEST_F(RollbackTest, AChangeThatRunsOutOfMemoryLeavesNoTrace) {
  const Watcher watcher(model);  // With an observer, a change also allocates to save old values.
  int failed = 0;
  for (int i = 0; i < 300; ++i) {
    const Step step = anyStep(false);
    const std::string before = snapshot();
    // Permits a growing number of allocations before one fails, moving on by 1 to 3 so that the
    // failure strikes at various depths. There is no upper limit: the loop ends once the step
    // needs no more than it is granted.
    for (std::size_t successes = 0;; successes += 1 + below(3), ++failed) {
      const std::size_t start = allocations::count();
      const bool succeeded = [&] {
        // The limit ends with the lambda, because the snapshot and the checks below need memory
        // themselves.
        const allocations::Failure failure(successes);
        return succeeds(step);
      }();
      // If the count has not passed the permitted number, no allocation was made to fail. The step
      // then failed for its own reasons, and a larger allowance would not help.
      if (succeeded || allocations::count() <= start + successes) break;
      ASSERT_EQ(snapshot(), before);
    }
  }
  EXPECT_GT(failed, 300);
  expectBothEndsInStep();
}

TEST_F(RollbackTest, AnEmptyCollectionAllocatesNothingAndNeitherDoesABasicClear) {
  const auto configuration = make<ConfigurationState>("configuration");
  const auto param = make<ParamState>("param");
  const auto tag = make<TagState>("tag");
  // Fills the collections before the count is taken. The link to the tag also enters the parameter
  // into the tag's own set, so the three basic clears below have something to drop.
  configuration.getParamsMutable().insert(param);
  param.getTagsMutable().add(tag);

  const std::size_t allocated = allocations::count();
  const ElementSequence<TagState> sequence(nullptr, false, nullptr, nullptr);
  const UnorderedElementSet<TagState> set(nullptr, nullptr, nullptr);
  const ElementMap<std::u16string, TagState> map({}, nullptr, nullptr, nullptr, nullptr);
  const PrimitiveSequence<long> values({}, nullptr, nullptr);
  configuration.getParamsMutable().basicClear();
  param.getTagsMutable().basicClear();
  tag.getTaggedMutable().basicClear();
  EXPECT_EQ(allocations::count(), allocated);
}

}  // namespace
}  // namespace collections
