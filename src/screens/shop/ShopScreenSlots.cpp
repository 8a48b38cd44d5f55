/*
 * Links the shop, gacha and recruiting screen classes to their names as text, so that a class can
 * be found by its name. It does no more than fill the registry: no screen is created or shown
 * here.
 */
#include "screens/shop/ShopScreenSlots.h"

#include "screens/shop/UIBuyDiamond.h"
#include "screens/shop/UIBuyPopupToShop.h"
#include "screens/shop/UIBuyPopup_Iap.h"
#include "screens/shop/UIBuyRole.h"
#include "screens/shop/UIChooseFragPopup.h"
#include "screens/shop/UIChoukaOpen.h"
#include "screens/shop/UIChoukaPopupNew.h"
#include "screens/shop/UIDanchouPopupNew.h"
#include "screens/shop/UIGachaBoxInfo.h"
#include "screens/shop/UINewRoleUnlock.h"
#include "screens/shop/UINewShop.h"
#include "screens/shop/UIOpenBlessingBag.h"
#include "screens/shop/UIRecruitAsk.h"
#include "screens/shop/UIRecruitChouka.h"
#include "screens/shop/UIRecruitChoukaNew.h"
#include "screens/shop/UIRecruitMain.h"
#include "screens/shop/UIRecruitVideo.h"
#include "screens/shop/UIRuneGacha.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIWeekSign.h"
#include "ui/UIClassRegistry.h"

// Each call gives the class twice, as a type and as text. The compiler checks the type but not the
// text, so a misspelt name still builds and registers the class under that spelling. No prefab
// path is given here; UIBuyDiamond, UIBuyPopupToShop and UIBuyPopup_Iap, for example, hand their
// own Path to RegistScreenAt in RegistSystem. A new entry also needs its header included above.
void ShopScreenSlots::Regist() {
    UIClassRegistry::Add<UINewRoleUnlock>("", "UINewRoleUnlock");
    UIClassRegistry::Add<UIBuyDiamond>("", "UIBuyDiamond");
    UIClassRegistry::Add<UIBuyPopup_Iap>("", "UIBuyPopup_Iap");
    UIClassRegistry::Add<UIBuyPopupToShop>("", "UIBuyPopupToShop");
    UIClassRegistry::Add<UIBuyRole>("", "UIBuyRole");
    UIClassRegistry::Add<UIRecruitChoukaNew>("", "UIRecruitChoukaNew");
    UIClassRegistry::Add<UIChoukaOpen>("", "UIChoukaOpen");
    UIClassRegistry::Add<UIDanchouPopupNew>("", "UIDanchouPopupNew");
    UIClassRegistry::Add<UIChoukaPopupNew>("", "UIChoukaPopupNew");
    UIClassRegistry::Add<UIShop>("", "UIShop");
    UIClassRegistry::Add<UINewShop>("", "UINewShop");
    UIClassRegistry::Add<UIRuneGacha>("", "UIRuneGacha");
    UIClassRegistry::Add<UIChooseFragPopup>("", "UIChooseFragPopup");
    UIClassRegistry::Add<UIGachaBoxInfo>("", "UIGachaBoxInfo");
    UIClassRegistry::Add<UIOpenBlessingBag>("", "UIOpenBlessingBag");
    UIClassRegistry::Add<UIWeekSign>("", "UIWeekSign");
    UIClassRegistry::Add<UIRecruitMain>("", "UIRecruitMain");
    UIClassRegistry::Add<UIRecruitAsk>("", "UIRecruitAsk");
    UIClassRegistry::Add<UIRecruitChouka>("", "UIRecruitChouka");
    UIClassRegistry::Add<UIRecruitVideo>("", "UIRecruitVideo");
}
