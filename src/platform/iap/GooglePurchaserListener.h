/*
 * Declares the singleton scene component that takes store answers as named messages:
 * `ReceiveMessage` is the entry point by method name, and the handlers each take one string.
 * `PurchaserDataModel::Install` passes the name of this component's game object to the billing
 * wrapper.
 */
#pragma once
#include <string>

#include "framework/SingletonBehaviour.h"

/// Receives the store plug-in's answers by method name, one text each.
class GooglePurchaserListener : public NuvoFramework::Singleton::SingletonBehaviour<GooglePurchaserListener> {
public:
    bool ReceiveMessage(const std::string& method, const std::string* arg) override;

    void J2U_RequstProducts(const std::string&);
    void J2U_RecieveProductInfos(const std::string& jsonData);
    void J2U_ProductRequestFail(const std::string& message);
    void J2U_ProductBuyComplete(const std::string& productId);
    void J2U_ProductBuyFailed(const std::string& jsonData);
    void J2U_ProvideContent(const std::string&) {}
    void J2U_ProductBuyCancled(const std::string& productId);
    void Call_RestoreComplete(const std::string&);
};
