#pragma once

/// The outcome of completing one pending order at the store.
enum class IAP_Error_Code { SUCCESS = 0, BUSY = -1, NO_PENDING_ORDER = -2, FAILED = -3 };
