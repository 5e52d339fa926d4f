// The model as host code sees it. This program includes no model header and does not link the
// library: it loads it as a plug-in and does everything by name.
//
// Usage: host_tour path/to/libvevidiri_config_datamodel.so
#include <iostream>

#include "fundix/Exception.h"
#include "fundix/Text.h"
#include "hobj/Host.h"

namespace {

const std::string kData = "vevidiri.internal.config.data.";
const std::string kRuntime = "vevidiri.internal.config.runtime.";

std::string textOf(const qxArray& value) { return fz::i18n::ustring_to_utf8(value.text()); }

/// A configuration with two parameters, a category and a tag. Nested structures become children.
qxArray build(const hobj::Host& host, const qxArray& model) {
  qxArray configuration = host.construct(kRuntime + "ConfigurationState", {model});
  const qxArray category =
      host.call(configuration, "createIntoCategories", {qxArray::structure({{"Key", "Build"}})});
  const qxArray tag = host.call(configuration, "createIntoTags",
                                {qxArray::structure({{"Id", "compiler"}, {"Type", "PRODUCT"}})});

  for (const auto& [key, value] : {std::pair{"Jobs", 4}, {"OptimizationLevel", 2}}) {
    const qxArray data = qxArray::structure(
        {{"MetaClass", kData + "IntegerParamData"}, {"Value", value}, {"Min", 0}, {"Max", 64}});
    const qxArray param = host.call(configuration, "createIntoParams",
                                    {qxArray::structure({{"Key", key}, {"Data", data}})});
    host.set(param, "Category", category);
    host.call(host.get(param, "Tags"), "add", {tag});
  }
  return configuration;
}

void print(const hobj::Host& host, const qxArray& params) {
  const qxArray all = host.call(params, "toArray");
  for (std::size_t i = 0; i < all.size(); ++i) {
    const qxArray param = hobj::Host::objectAt(all, i);
    const qxArray firstTag = host.call(host.get(param, "Tags"), "at", {0});
    std::cout << "  " << textOf(host.get(host.get(param, "Category"), "Key")) << '/'
              << textOf(host.get(param, "Key")) << " = "
              << host.get(host.get(param, "Data"), "Value").at<std::int64_t>() << " ["
              << textOf(host.get(firstTag, "Id")) << "]\n";
  }
}

void tour(const hobj::Host& host) {
  const qxArray model = host.construct("kd.zero.Model");
  const qxArray params = host.get(build(host, model), "Params");
  std::cout << "Built by name:\n";
  print(host, params);

  const qxArray jobs = host.call(params, "getByKey", {"Jobs"});
  host.set(host.get(jobs, "Data"), "Value", 16);
  host.set(jobs, "Key", "ParallelJobs");
  std::cout << "Changed and renamed; the map is a live view and follows the key:\n";
  print(host, params);

  std::cout << "A mistake, giving a parameter a category as its data:\n";
  try {
    host.set(jobs, "Data", host.get(jobs, "Category"));
  } catch (const fundix::core::except::IMsgIDException& error) {
    std::cout << "  " << error.what() << '\n';
  }
  std::cout << "Nothing is lost:\n";
  print(host, params);
}

}  // namespace

int main(int argc, char** argv) {
  // The host outlives the values and the errors: they hold code of the library that it unloads.
  hobj::Host host;
  try {
    host.load(argc > 1 ? argv[1] : "libvevidiri_config_datamodel.so");
    tour(host);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
