#include "Classes.h"

namespace hotfix {

// A script screen without a registration of its own.
void DefineUIHotfixPlain(Assembly& a) { a.Add("LHotfixProject", "UIHotfixPlain", "BaseUI"); }

}  // namespace hotfix
