// What happens when the library is loaded, when the host calls it, and when it is unloaded.
#include "vevidiri/entry/EntryPoints.h"

#include <mutex>

#include "hobj/Objects.h"
#include "vevidiri/bindings/data/Package.h"
#include "vevidiri/bindings/expr/Package.h"
#include "vevidiri/bindings/ext/Package.h"
#include "vevidiri/bindings/runtime/Package.h"
#include "vevidiri/bindings/schema/Package.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace hb {
namespace {

using kd::zero::hb::MarshalerRegistrar;
using Packages = kd::zero::hb::HostPackages<
    vevidiri_internal_config_dataPackage, vevidiri_internal_config_exprPackage,
    vevidiri_internal_config_runtimePackage, vevidiri_internal_config_schemaPackage,
    vevidiri_internal_extPackage>;

struct MetamodelRegistrar {
  const MetaPackageVevidiri_config_datamodel* metamodel =
      MetaPackageVevidiri_config_datamodel::getInstance();

  ~MetamodelRegistrar() { metamodel->withdrawCode(); }
};

struct PackageRegistrar {
  std::mutex mutex;
  bool registered = false;

  ~PackageRegistrar() { Packages::withdrawAll(); }
};

// Loading builds the metamodel and registers the marshalers. Unloading runs the other way, and
// takes back everything that points into this library.
const MetamodelRegistrar metamodelRegistrar;
const MarshalerRegistrar dataRegistrar(vevidiri_internal_config_dataPackage::addMarshalers);
const MarshalerRegistrar exprRegistrar(vevidiri_internal_config_exprPackage::addMarshalers);
const MarshalerRegistrar runtimeRegistrar(vevidiri_internal_config_runtimePackage::addMarshalers);
const MarshalerRegistrar schemaRegistrar(vevidiri_internal_config_schemaPackage::addMarshalers);
PackageRegistrar packageRegistrar;

void registerHostPackages() {
  // Has the host load the sibling models' classes, which ours extend and hold, before ours.
  for (const char* siblingClass : {"vevidiri.internal.script.AnnotatedScript",
                                   "dozedoro.internal.form.model.AbstractFileSelector"}) {
    hobj::HCSClass::getClass(hobj::internHostName(siblingClass));
  }
  Packages::registerAll();
}

// Not `std::call_once`, which does not reliably run again after an exception.
void registerHostPackagesOnce() {
  const std::scoped_lock lock(packageRegistrar.mutex);
  if (packageRegistrar.registered) return;
  registerHostPackages();
  packageRegistrar.registered = true;
}

}  // namespace
}  // namespace hb

void KrInitialize_vevidiri_config_datamodel() {
  if (omGetHobjUsingUSM()) return hb::registerHostPackages();
  hb::registerHostPackagesOnce();
}

void KrTerminate_vevidiri_config_datamodel() {}
