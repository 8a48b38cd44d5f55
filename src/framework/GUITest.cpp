#include "framework/GUITest.h"
