// What the player carries: ten slots shown five per page, each slot's item key and its name in
// every language, and the current selection. GameManager holds one record and makes a fresh one
// before its first frame; the operations that fill and empty it are the controller's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/scene_object.h"

struct Inventory {
    static constexpr int kSlots = 10;        // slots 0 to 4 are the first page, 5 to 9 the second
    static constexpr int kNoSelection = 10;  // inventorySelectInt before anything was selected

    // The item key per slot (its name in language 0); empty for a free slot.
    SceneList<std::optional<std::string>> haveItem{std::vector<std::optional<std::string>>(kSlots)};
    // [language][slot]: the item's name in that language; one row per language, empty for a free slot.
    SceneList<SceneList<std::optional<std::string>>> haveItemNames;
    // The slot selected last; keeps its value when the selection ends.
    int inventorySelectInt = kNoSelection;
    // The selected item's key; empty while nothing is selected. Only this tells whether one is.
    std::optional<std::string> inventorySelectString;
    // The item image per slot; meaningful only while the slot holds an item.
    SceneList<Ref<GameObject>> itemImages{std::vector<Ref<GameObject>>(kSlots)};

    Inventory() { NameLists(); }
    // Ten free slots with a name table of `languages` rows.
    explicit Inventory(int languages) {
        NameLists();
        for (int i = 0; i < languages; ++i)
            haveItemNames.push_back(SceneList<std::optional<std::string>>(std::vector<std::optional<std::string>>(kSlots)));
    }

    template <class F> void Declare(F& f) {
        f("haveItem", haveItem);
        f("haveItemNames", haveItemNames);
        f("inventorySelectInt", inventorySelectInt);
        f("inventorySelectString", inventorySelectString);
        f("itemImages", itemImages);
    }

private:
    // So that an index outside a list names the list in its diagnostic.
    void NameLists() {
        haveItem.SetSetting("haveItem");
        haveItemNames.SetSetting("haveItemNames");
        itemImages.SetSetting("itemImages");
    }
};
