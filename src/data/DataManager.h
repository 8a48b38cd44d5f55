#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IFuncDataManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/platform/File.h"
#include "framework/Singleton.h"

/// The registry of the feature data managers: loads every record in parallel, then
/// upgrades, first-run-initialises, installs and saves them as a group, and uninstalls
/// them at a restart. It holds all 48 feature managers and the instance entry manager in
/// its fixed slot order. Main thread only, except that the load callbacks run on workers.
class DataManager : public ScriptBaseModel::Singleton::Singleton<DataManager> {
public:
    static constexpr std::size_t LocalDataManagerCount = 48;
    /// The managers with a record, in registration order.
    static const std::array<std::string_view, LocalDataManagerCount> LocalDataManagerNames;
    /// The one manager without a record.
    static constexpr std::string_view FuncDataManagerName = "InstanceManager";

    using ManagerAccess = std::function<IFuncDataManager&()>;
    /// Tests only: puts a stand-in in the slot of `managerName` in place of the game's
    /// manager until the engine reset; logged and ignored for a name with no slot.
    static void RegistSlot(const std::string& managerName, ManagerAccess access);

    /// Raised once at the end of `Install`, for work that needs every manager installed.
    engine::Delegate<void()> DataInstallEnd;
    /// During loading: relative paths of the records without a local file.
    std::vector<std::string> WebLoadDataPathList;
    /// During loading: raised with the UTF-8 bytes of each data-root file.
    engine::Delegate<void(const std::string&, const engine::Bytes&)> LoadOneDataEndBts;
    /// During loading: raised with each of those paths and the data-root file's text, or
    /// no text when it was not found.
    engine::Delegate<void(const std::string&, const std::optional<std::string>&)> LoadOneDataEndStr;
    /// During loading: one worker-thread load action per record with a local file.
    std::vector<std::function<void()>> LoadActionList;
    /// Would be raised after each load action; nothing sets it.
    std::function<void(const std::function<void()>&)> LoadActionOneEnd;
    bool IsLoadEnd = false;
    /// True once `Install` has finished; the cloud upload waits for it.
    bool IsInstall = false;
    std::array<IFuncDataManager*, LocalDataManagerCount> m_LocalDataManagerArry{};
    std::array<IFuncDataManager*, 1> m_FuncDataManagerArry{};
    /// Raised at the start of `Uninstall`, then cleared.
    engine::Delegate<void()> DestroyPayerData;

    /// Reads the tuning values, then every record, and sets `IsLoadEnd`. A record whose
    /// load failed is the cloud copy or a fresh one, so every manager holds a record.
    engine::Routine LoadData();
    /// After loading: version upgrade, first run, the managers' install, the save pass.
    void Install();
    void InstallManagers();
    /// First run (the account was never created): every manager's first-run values,
    /// the creation time, every record handed to the writers, held there until the next
    /// save pass (the first frame's) so that they reach the disk in one batch.
    void CheckFristLogin();
    void SaveAllFlag();
    /// Hands every record marked changed to the writers on the thread pool; the
    /// per-frame save pass. It first reports the writes ended since the last pass (a
    /// failed one marks its record again). Nothing while the cipher cannot encrypt
    /// (reported when the records load). Ends a first start's hold.
    void SaveData();
    /// Before the game quits: waits for the writes in flight and held, then writes at
    /// once what is still marked changed.
    void SaveBeforeQuit();
    void SwitchToCloudData();
    /// Before a restart: the managers and their records stay.
    void Uninstall();

private:
    /// The game's managers by slot.
    static const std::array<ManagerAccess, LocalDataManagerCount + 1>& OwnManagers();
    void FillSlots();
    void UpVersionAll();
    /// Every slot's manager, then (with `withFunc`) the instance entry manager.
    void ForEach(bool withFunc, const std::function<void(IFuncDataManager&)>& fn);
};
