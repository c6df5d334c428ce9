#pragma once
// The packages layer stands on the engine: engine names are usable
// unqualified inside namespace packages, while a package's own names say
// where they live (packages::VehicleController).
namespace engine {}
namespace packages {
using namespace ::engine;
}  // namespace packages
