#include "resources/script/Common_AdapterRegister.h"

#include "resources/script/BaseScrollElementAdapter.h"
#include "resources/script/IntEqualityComparerAdapter.h"
#include "resources/script/QueueAdapter.h"

void Common_AdapterRegister::RegisterAdaptor(engine::script::Interpreter& domain) {
    domain.RegisterAdapter(QueueAdapter::Descriptor());
    domain.RegisterAdapter(IntEqualityComparerAdapter::Descriptor());
    domain.RegisterAdapter(BaseScrollElementAdapter::Descriptor());
}
