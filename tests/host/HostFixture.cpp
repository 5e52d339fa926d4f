/*
 * Loads the library into a host, creates one model and gives the tests short ways to make and
 * inspect objects. The constructor fills a map from short to dotted class names, which the
 * creating helpers look up, so they take names without a package. Element creation and the UUID
 * lookup work on the shared model. The destructor releases that model and then checks that no
 * binding and no property array is left.
 */
#include "host/HostFixture.h"

#include "fundix/Text.h"
#include "hobj/PropertyArray.h"
#include "hobj/factory/BindingRegistry.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/Initializer.h"

void PrintTo(const qxArray& array, std::ostream* out) {
  *out << array.className() << '[' << array.size() << ']';
  // Literals are printed as their underlying numbers.
  const qxArray plain = array.classID() == qxClassID::Enumeration ? array.underlying() : array;
  for (std::size_t i = 0; plain.isNumeric() && i < plain.size(); ++i) {
    *out << ' ' << testing::PrintToString(plain.exactly<double>(i));
  }
  for (const auto& text : array.asTexts().value_or(std::vector<std::u16string>())) {
    *out << " '" << fz::i18n::ustring_to_utf8(text) << '\'';
  }
}

namespace host_test {

HostFixture::HostFixture() {
  host.load(LIBRARY_PATH);
  model = host.construct("kd.zero.Model");

  std::vector<std::string> packages = kPackages;
  packages.insert(packages.end(), {"vevidiri.internal.script", "vevidiri.internal.util"});
  for (const std::string& package : packages) {
    for (const std::string& name : host.classes(package)) {
      // The extra 1 skips the dot: vevidiri.internal.util.DocRef is filed under DocRef.
      m_dotted[name.substr(package.size() + 1)] = name;
    }
  }
}

HostFixture::~HostFixture() {
  // The member would otherwise live until after this body and still be counted by both checks.
  model = {};
  EXPECT_EQ(hobj::factory::basic::BindingRegistry::size(), 0U);
  EXPECT_EQ(hobj::livePropertyArrays(), 0);
}

std::vector<std::string> HostFixture::allClasses() const {
  std::vector<std::string> all;
  for (const std::string& package : kPackages) {
    for (std::string& name : host.classes(package)) all.push_back(std::move(name));
  }
  return all;
}

qxArray HostFixture::make(const std::string& name, Fields fields) const {
  return host.construct(dotted(name), {model, init(std::move(fields))});
}

qxArray HostFixture::valueOf(const std::string& name, const Fields& fields) const {
  qxArray value = host.construct(dotted(name));
  for (const auto& [field, content] : fields) host.set(value, field, content);
  return value;
}

qxArray HostFixture::literal(const std::string& enumeration, std::string_view name) const {
  return host.literal(dotted(enumeration), name);
}

qxArray HostFixture::entries(const qxArray& owner, std::string_view property) const {
  return host.call(host.get(owner, property), "toArray");
}

bool HostFixture::exists(const qxArray& uuid) const {
  using namespace kd::zero;
  // uuid must be well-formed UUID text, as the result of extractUuid is dereferenced directly.
  return static_cast<bool>(hb::extractModel(model).findElement(*hb::detail::extractUuid(uuid)));
}

}  // namespace host_test
