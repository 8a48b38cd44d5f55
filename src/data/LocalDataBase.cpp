/*
 * Writes a record only while it is flagged, and keeps the flag after a failed write so that the
 * next SaveImmit tries again.
 */
#include "data/LocalDataBase.h"

#include "data/LocalDataHandle.h"

namespace NuvoFramework::Persistent {

void LocalDataBase::SaveFlag() { isCanSave = true; }

void LocalDataBase::SaveImmit() {
    if (!isCanSave) return;
    // Only the first failure in a row is logged: three failed saves give one message, and a
    // success allows the next.
    const bool written = LocalDataHandle::SaveData(*this, !_failing);
    _failing = !written;
    if (written) isCanSave = false;
}

}  // namespace NuvoFramework::Persistent
