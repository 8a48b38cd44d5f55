/*
 * Registers a fixed set of adapter descriptors with the given interpreter. A further adapter needs
 * its header included and a line added here, since nothing is discovered by itself.
 */
#include "resources/script/Common_AdapterRegister.h"

#include "resources/script/ApplicationExceptionAdapter.h"
#include "resources/script/BaseScrollElementAdapter.h"
#include "resources/script/IntEqualityComparerAdapter.h"
#include "resources/script/QueueAdapter.h"
#include "resources/script/SerializationSurrogateAdapter.h"

void Common_AdapterRegister::RegisterAdaptor(engine::script::Interpreter& domain) {
    domain.RegisterAdapter(QueueAdapter::Descriptor());
    domain.RegisterAdapter(IntEqualityComparerAdapter::Descriptor());
    domain.RegisterAdapter(ApplicationExceptionAdapter::Descriptor());
    domain.RegisterAdapter(BaseScrollElementAdapter::Descriptor());
    domain.RegisterAdapter(SerializationSurrogateAdapter::Descriptor());
}
