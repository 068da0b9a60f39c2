#include "services/samples/SampleTypes.h"

#include "engine/core/TypeBuilder.h"
#include "services/samples/MapExample.h"
#include "services/samples/PublishInformation.h"
#include "services/samples/ServiceExamples.h"

namespace FennicGameService {

void RegisterSampleTypes(Engine::TypeRegistry& types) {
    types.Register<AccountLoginSystemExample>("AccountLoginSystemExample");
    types.Register<TrackingExample>("TrackingExample");
    types.Register<SensitiveExample>("SensitiveExample");
    types.Register<PublishInformationExample>("PublishInformationExample");
    types.Register<MapExample>("MapExample");
}

} // namespace FennicGameService
