/*
 * Hands a row to its cell by broadcast, with the list id first and the row second, so nothing here
 * needs to know the cell.
 */
#include "ui/listview/RondixSendIndexSource.h"

#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"
#include "ui/listview/RondixRect.h"

RondixSendIndexSource& RondixSendIndexSource::Instance() {
    static RondixSendIndexSource instance;
    return instance;
}

void RondixSendIndexSource::ProvideData(RondixRect* list, int row) {
    MsgArgs args(MsgArgs::Array{list->ListId(), row});
    MsgManager::Instance().Broadcast(InternalEvent::UI_SCROLL_ELEMENT, &args);
}
