// The interface of every component that takes part in saving (a participant). The
// persistence manager finds participants among the components of the loaded scenes,
// inactive ones included, so a panel hidden at start still loads and saves its values.
#pragma once

namespace game {

struct GameData;

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    // Takes the component's values from the record. Keep references to the record's lists
    // and shared objects (money, shop) and change them in place. An exception thrown here
    // is logged and only this participant is left out of the pass (and of the next saves).
    virtual void LoadData(GameData& data) = 0;

    // Writes the component's values into the record. Never replace the record itself.
    virtual void SaveData(GameData& data) = 0;
};

} // namespace game
