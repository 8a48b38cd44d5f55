/*
 * Both directions go straight to Formula's DES functions; the object itself holds no state.
 */
#include "data/LocalAndCloudCryptoDES.h"

#include "framework/Formula.h"

std::string LocalAndCloudCryptoDES::Encrypt(const std::string& text) const { return Formula::EncryptDES(text); }

std::string LocalAndCloudCryptoDES::Decrypt(const std::string& text) const { return Formula::DecryptDESOrPlain(text); }
