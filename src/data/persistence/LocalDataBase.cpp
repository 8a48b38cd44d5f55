#include "data/persistence/LocalDataBase.h"

#include "data/persistence/LocalDataHandle.h"

namespace NuvoFramework::Persistent {

void LocalDataBase::SaveFlag() { isCanSave = true; }

void LocalDataBase::SaveImmit() {
    if (LocalDataHandle::TakeWriteFailure(RecordName())) isCanSave = true;
    if (!isCanSave) return;
    if (LocalDataHandle::SaveData(*this)) isCanSave = false;
}

void LocalDataBase::SaveQueued() {
    // Every record is asked every frame; most have neither a change nor a failed write.
    if (!isCanSave && !LocalDataHandle::AnyWriteFailure()) return;
    if (LocalDataHandle::TakeWriteFailure(RecordName())) isCanSave = true;
    if (!isCanSave) return;
    if (LocalDataHandle::QueueSave(*this)) isCanSave = false;
}

}  // namespace NuvoFramework::Persistent
