/*
 * Runs the phone's pages: volumes, typed codes, picture books, the save-slot list and the question
 * panel. Page openers go through hidePages, which closes the other pages and drops an unanswered
 * question. Wiping the inventory and loading a slot go through ask, which parks a callback in
 * pending_ until confirmAccepted runs it or confirmCancelled drops it. showLoadSlots builds the
 * rows at once and queues unread summaries in pendingSummaries_, which Update works off over later
 * frames. The house is reached through links, whose hooks are tested before use.
 */
#include "game/phone/PhoneSettings.h"

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/phone/GiftCodes.h"
#include "game/phone/SlotList.h"
#include "game/story/loadButton.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

// A reference that yields no object is skipped, so callers can pass optional parts unchecked.
void setActive(engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

// Rounds to the nearest whole: 0.456 reads "46%", where plain truncation would give 45.
std::string percent(float v) {
    return std::to_string(int(std::lround(v * 100))) + "%";
}

} // namespace

void PhoneSettings::Awake() {
    // The listeners hold a Ref instead of this and look it up on every change, so a slider that
    // outlives the component calls nothing.
    engine::Ref<PhoneSettings> self = this;
    if (auto* s = slider.get())
        s->onValueChanged.addListener([self](float v) {
            if (auto* p = self.get()) p->OnSliderValueChanged(v);
        });
    if (auto* s = slider1.get())
        s->onValueChanged.addListener([self](float v) {
            if (auto* p = self.get()) p->OnSliderValueChanged1(v);
        });
}

void PhoneSettings::remapRefs(const engine::RefRemap& map) {
    // A braced list of pointers needs a single type, so objects and texts get a loop each.
    for (auto* r : {&Icons, &settings, &loadSlots, &ShitPicBook, &StoryPicBook, &StoryPicBookCats,
                    &StoryPicBookStories, &buttonParent, &confirm, &confirmYes, &confirmWipe})
        map.apply(*r);
    for (auto* r : {&musicPercent, &soundPercent, &codeMessage, &linkMessage, &slotsMessage, &confirmTitle,
                    &confirmHint})
        map.apply(*r);
    map.apply(slider);
    map.apply(slider1);
    map.apply(inputField);
}

// --- pages

void PhoneSettings::hidePages() {
    for (auto* page : {&settings, &loadSlots, &ShitPicBook, &StoryPicBookStories, &StoryPicBook})
        setActive(*page, false);
    setActive(confirm, false);
    // Dropped together with the panel, so a later confirmAccepted cannot carry out a question the
    // player has left.
    pending_ = nullptr;
}

// Goes further than showHome: it also forgets that the settings were visited and switches
// StoryPicBookCats back on. It leaves the input field alone, which showHome deactivates.
void PhoneSettings::Reset() {
    hidePages();
    setActive(Icons, true);
    setActive(StoryPicBookCats, true);
    settingsVisited_ = false;
}

void PhoneSettings::showHome() {
    // Ends text entry while the pages are still up, before hidePages switches them off.
    if (auto* field = inputField.get()) field->deactivateInputField();
    hidePages();
    setActive(Icons, true);
}

// Active icons alone prove nothing, because the picture books open with the icons still on; the
// pages and the question must be off too. A missing page counts as not shown, but missing icons
// mean this is not the home screen.
bool PhoneSettings::onHomeScreen() const {
    auto shown = [](const engine::Ref<engine::GameObject>& o) {
        const engine::GameObject* g = o.get();
        return g && g->activeSelf();
    };
    if (!shown(Icons)) return false;
    for (const auto* page : {&settings, &loadSlots, &ShitPicBook, &StoryPicBook, &confirm})
        if (shown(*page)) return false;
    return true;
}

void PhoneSettings::showSettings() {
    hidePages();
    setActive(Icons, false);
    setActive(settings, true);
    settingsVisited_ = true;
    // Clears what an earlier visit left on the two message lines.
    tell(codeMessage, "");
    tell(linkMessage, "");
    // Setting the sliders applies the volumes again through their handlers.
    if (auto* s = slider.get()) s->setValue(bgmVolume);
    if (auto* s = slider1.get()) s->setValue(soundVolume);
    // Applied directly as well, so the volumes and percent labels are set even when a slider is
    // missing.
    applyMusic(bgmVolume);
    applySound(soundVolume);
}

// The picture books open over the home screen, so closing a book comes back to the icons.
void PhoneSettings::showPicBook() {
    hidePages();
    setActive(ShitPicBook, true);
    if (links.openLitterBook)
        links.openLitterBook();
    else
        log().warning("PhoneSettings: this house has no litter picture book");
}

void PhoneSettings::showStoryBook() {
    hidePages();
    setActive(StoryPicBook, true);
    setActive(StoryPicBookCats, true);
    if (links.openStoryBook) links.openStoryBook();
}

void PhoneSettings::showLoadSlots() {
    // The queue is emptied along with the rows because its entries refer to their texts. A
    // leftover entry would use up one of Update's turns in a frame.
    pendingSummaries_.clear();
    for (auto& slot : saveSlots)
        if (auto* o = slot.get()) scene().destroy(*o);
    saveSlots.clear();
    listed_.clear();
    hidePages();
    setActive(Icons, false);
    setActive(loadSlots, true);
    tell(slotsMessage, "");

    auto* storage = engine::StorageModule::of(engine());
    if (!storage) {
        log().error("PhoneSettings: the engine has no storage module; no save slots to list");
        return;
    }
    const std::string saved = storage->settings().getString(kSavedFileNameKey);
    const std::filesystem::path folder = slotFolderIn(storage->paths().persistentData);
    listed_ = phone::listSlotsNewestFirst(folder, saved, &log());
    // The slot in play: the one "SavedFileName" names, else the newest, which a start then opens.
    const std::string current = isSlotName(saved) ? saved : (listed_.empty() ? "" : listed_.front());
    engine::GameObject* parent = buttonParent.get();
    if (listed_.empty()) tell(slotsMessage, "还没有存档哦，玩一会儿就会自动保存");
    // Placed after the empty-list message, so the player is told even where no rows can be built.
    if (!parent || !slotTemplate) return;
    engine::Ref<PhoneSettings> self = this;
    for (const std::string& name : listed_) {
        engine::GameObject* slot = scene().Instantiate(*slotTemplate, parent);
        slot->setName("Slot_" + name);
        if (auto* load = slot->getComponent<loadButton>()) {
            // openSlot later finds the row by this fileName and presses its loadButton, so the
            // name and the persistence manager must both be filled in here.
            load->fileName = name;
            load->dataPersistenceManager = links.persistence;
            engine::GameObject* label = slot->find("Label");
            load->text = label ? label->getComponent<engine::ui::Text>() : nullptr;
            if (auto* t = load->text.get()) t->setText(phone::slotLabel(name));
        }
        if (auto* mark = slot->find("Current")) mark->SetActive(name == current);
        if (auto* summary = slot->find("Summary"))
            if (auto* t = summary->getComponent<engine::ui::Text>()) {
                // A remembered line is used while the sizes agree. With 2048 bytes remembered and
                // 2100 on disk, the slot is queued and read again.
                auto known = summaries_.find(name);
                if (known != summaries_.end() && known->second.bytes == fileSize(folder / name))
                    t->setText(known->second.text);
                else
                    pendingSummaries_.push_back({name, t});
            }
        if (auto* button = slot->getComponent<engine::ui::Button>())
            button->onClick.addListener([self, name] {
                if (auto* p = self.get()) p->chooseSlot(name);
            });
        saveSlots.push_back(slot);
    }
}

// A slot's line is read from its file, a few slots a frame from the top of the list, so the page
// opens at once however many slots there are; a slot read once is remembered while its file
// keeps its size (a slot is written once; a second save in the same second replaces it).
void PhoneSettings::Update() {
    auto* storage = engine::StorageModule::of(engine());
    if (pendingSummaries_.empty() || !storage) return;
    const std::filesystem::path folder = slotFolderIn(storage->paths().persistentData);
    for (int n = 0; n < kSummariesPerFrame && !pendingSummaries_.empty(); ++n) {
        PendingSummary next = std::move(pendingSummaries_.front());
        // Taken off the queue before the read, so an entry gets one attempt whatever comes of it.
        pendingSummaries_.erase(pendingSummaries_.begin());
        engine::ui::Text* t = next.text.get();
        // The row has gone since it was queued. This costs a turn of the loop but no file read.
        if (!t) continue;
        std::shared_ptr<GameData> record = peekSlot(folder / next.slot);
        std::string text = phone::slotSummary(record.get());
        // A failed read is remembered too, with the text slotSummary gives for null, so a broken
        // slot is not read again until its size changes.
        summaries_[next.slot] = {fileSize(folder / next.slot), text};
        t->setText(text);
    }
}

// The error_code overload keeps a vanished file from throwing. Failure counts as size 0, so a slot
// that could not be measured either time compares as unchanged.
uintmax_t PhoneSettings::fileSize(const std::filesystem::path& file) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

std::shared_ptr<GameData> PhoneSettings::peekSlot(const std::filesystem::path& file) const {
    // Quietly: the list only says a slot cannot be read; pressing it logs why.
    auto bytes = engine::files::readFile(file, nullptr, FileDataHandler::kMaxSaveFileBytes);
    if (!bytes) return nullptr;
    // Without a persistence manager the bytes are decoded as unencrypted, with the built-in code
    // word passed along.
    DataPersistenceManager* persistence = links.persistence.get();
    // Decoding may throw on damaged content. Caught here, one bad slot gets the summary for null
    // and the rest of the list goes on filling.
    try {
        return FileDataHandler::fromFileBytes(std::move(*bytes), persistence && persistence->useEncryption,
                                              persistence ? persistence->encryptionCodeWord
                                                          : std::string(kBuiltInCodeWord),
                                              clock().now().utcOffsetMinutes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// --- volumes

void PhoneSettings::applyMusic(float value) {
    // Without an audio module the label below still follows the value.
    if (auto* audio = engine().findModule<engine::AudioModule>())
        audio->setGroupVolume(engine::AudioGroup::Music, value);
    if (auto* t = musicPercent.get()) t->setText(percent(value));
}

void PhoneSettings::applySound(float value) {
    if (auto* audio = engine().findModule<engine::AudioModule>())
        audio->setGroupVolume(engine::AudioGroup::Sound, value);
    if (auto* t = soundPercent.get()) t->setText(percent(value));
}

// A move is heard at once and kept in bgmVolume until SaveData copies it out; moving the slider
// does not itself ask for a save.
void PhoneSettings::OnSliderValueChanged(float value) {
    applyMusic(value);
    bgmVolume = value;
}

void PhoneSettings::OnSliderValueChanged1(float value) {
    applySound(value);
    soundVolume = value;
}

// Applies the loaded volumes without moving the sliders; showSettings sets those when its page
// opens.
void PhoneSettings::LoadData(GameData& data) {
    bgmVolume = data.bgmVolume;
    soundVolume = data.soundVolume;
    applyMusic(bgmVolume);
    applySound(soundVolume);
}

void PhoneSettings::SaveData(GameData& data) {
    data.bgmVolume = bgmVolume;
    data.soundVolume = soundVolume;
}

// --- codes

void PhoneSettings::say(engine::Ref<engine::ui::Text>& line, const std::string& text) {
    if (auto* t = line.get()) t->setText(text);
}

// The colour is set on every call, so a green success does not tint the refusal that follows it.
void PhoneSettings::tell(engine::Ref<engine::ui::Text>& line, const std::string& text, bool good) {
    auto* t = line.get();
    if (!t) return;
    t->setText(text);
    // Good news in leaf green, the rest in the page's soft brown.
    t->setColor(good ? engine::Color::rgba8(88, 150, 80) : engine::Color::rgba8(168, 112, 86));
}

void PhoneSettings::grant(int32_t coins, const std::string& what) {
    if (links.addFishCoins)
        links.addFishCoins(coins);
    else
        log().error("PhoneSettings: no fish-coin purse; " + std::to_string(coins) +
                    " fish coins are not paid");
    tell(codeMessage, what + "：小鱼干 +" + std::to_string(coins), true);
}

// Codes that take effect leave the switch by break and share the save and the clearing of the
// field at the end. Refusals, errors and the wipe question return early and so skip that save.
// Refusals made through refuse empty the field, while the error paths leave the typed word in
// place.
void PhoneSettings::checkCode() {
    engine::ui::InputField* field = inputField.get();
    // Without a field, or with the field hidden, a call does nothing.
    if (!field || !field->gameObject().activeInHierarchy()) return;
    const std::string typed = field->text();
    auto refuse = [&](const std::string& message) {
        field->setText("");
        tell(codeMessage, message);
    };
    if (typed.empty()) {
        tell(codeMessage, "先输入兑换码哦");
        return;
    }
    phone::TidiedCode code = phone::tidyCode(typed);
    if (code.changed)
        log().info("PhoneSettings: the code was typed with spaces or full-width characters; read as \"" +
                   code.text + "\"");
    auto* storage = engine::StorageModule::of(engine());
    const std::string current = engine().version();
    bool tookEffect = false;

    // In a build without developer codes matchCode cannot return TestInventory, TenThousandCoins
    // or Wipe, so those cases stay unreached.
    switch (phone::matchCode(code.text, phone::developerCodesBuilt())) {
    case phone::Code::None:
        log().info("PhoneSettings: \"" + code.text + "\" is no code");
        refuse("兑换码不对哦，请检查一下");
        return;
    case phone::Code::TestInventory:
        if (links.fillTestInventory) links.fillTestInventory();
        tell(codeMessage, "测试物品已放进背包", true);
        tookEffect = true;
        break;
    case phone::Code::TenThousandCoins:
        grant(phone::kDeveloperCoins, "测试");
        tookEffect = true;
        break;
    case phone::Code::Wipe:
        field->setText(""); // read; the question decides what happens
        // Returns without saving, since nothing has happened yet; wipeInventory saves once the
        // player agrees. Capturing this is enough because the callback is kept in this object's
        // own pending_.
        ask("清空背包？", "背包里的物品会全部消失，无法找回。", true, [this] { wipeInventory(); });
        return;
    case phone::Code::PerVersionGift: {
        if (!storage) {
            log().error("PhoneSettings: no stored settings; the gift word cannot be kept");
            return;
        }
        // Read before takePerVersionGift, which overwrites the setting when it grants. The old
        // value is needed for the log line and for codeVersion.
        std::string stored = storage->settings().getString(phone::kCodeVersionKey);
        // With "1.2.9" stored and "1.2.10" running, the gift is granted, codeVersion becomes
        // "1.2.10" and 300 coins are paid.
        switch (phone::takePerVersionGift(storage->settings(), current)) {
        case phone::GiftResult::BadVersion:
            log().error("PhoneSettings: the versions \"" + stored + "\" and \"" + current +
                        "\" cannot be compared; the gift word gives nothing");
            // Uses tell instead of refuse, so the word stays in the field for another try.
            tell(codeMessage, "暂时无法兑换，请稍后再试");
            return;
        case phone::GiftResult::AlreadyTaken:
            codeVersion = stored;
            refuse("这个版本的福袋已经领过啦");
            return;
        case phone::GiftResult::Granted:
            codeVersion = current;
            grant(phone::kPerVersionCoins, "兑换成功");
            tookEffect = true;
            break;
        }
        break;
    }
    case phone::Code::OneTimeGift:
        if (!storage) {
            log().error("PhoneSettings: no stored settings; the gift word cannot be kept");
            return;
        }
        // This function returns AlreadyTaken or Granted and nothing else, so passing this test
        // means the gift is granted and its mark already flushed.
        if (phone::takeOneTimeGift(storage->settings(), current) == phone::GiftResult::AlreadyTaken) {
            refuse("这份津贴已经领过啦");
            return;
        }
        grant(phone::kOneTimeCoins, "兑换成功");
        tookEffect = true;
        break;
    }
    if (tookEffect) {
        // A gift's mark is in the stored settings by now. Saving the game straight away keeps
        // short the time in which a gift counts as taken but is missing from the save.
        if (links.saveGame) links.saveGame();
        field->setText("");
    }
}

// Runs as the accepted answer to the wipe question, long after checkCode has returned, so it does
// its own saving and clearing of the field.
void PhoneSettings::wipeInventory() {
    if (links.emptyInventory) links.emptyInventory();
    if (links.saveGame) links.saveGame();
    if (auto* field = inputField.get()) field->setText("");
    tell(codeMessage, "背包已清空", true);
}

// --- the question

void PhoneSettings::ask(const std::string& title, const std::string& hint, bool wipe,
                        std::function<void()> yes) {
    say(confirmTitle, title);
    say(confirmHint, hint);
    // Two accept buttons share the panel and one of them shows: confirmWipe for emptying the
    // inventory, confirmYes for other questions.
    setActive(confirmYes, !wipe);
    setActive(confirmWipe, wipe);
    // Replaces an earlier question that was never answered; one callback at most is waiting.
    pending_ = std::move(yes);
    if (auto* c = confirm.get()) {
        c->SetActive(true);
        c->setAsLastSibling();
    } else {
        log().warning("PhoneSettings: no question panel; nothing is done without asking");
        // With no panel there is nobody to agree, so the callback is dropped and a stray
        // confirmAccepted finds nothing to run.
        pending_ = nullptr;
    }
}

void PhoneSettings::confirmAccepted() {
    // Moved into a local before it runs. The callback may reach hidePages, which clears pending_,
    // or ask a new question; run from the member, it would destroy itself and the file name it
    // captured while openSlot still uses them. The local also means a second press finds nothing
    // to repeat.
    std::function<void()> yes = std::move(pending_);
    pending_ = nullptr;
    setActive(confirm, false);
    if (yes) yes();
}

void PhoneSettings::confirmCancelled() {
    pending_ = nullptr;
    setActive(confirm, false);
}

// --- links

std::string PhoneSettings::link(const std::string& key, const std::string& fallback) const {
    auto* storage = engine::StorageModule::of(engine());
    // A stored address takes the place of the built-in one, which serves when there is no storage
    // or no such key.
    if (!storage || !storage->settings().hasKey(key)) return fallback;
    return storage->settings().getString(key, fallback);
}

// The prefix test is case-sensitive, so an address with an upper-case scheme is refused as well.
// Both failures show the group number, which leaves the player a way to look the group up by hand.
void PhoneSettings::openLink(const std::string& url, const std::string& what) {
    // The link is a stored setting: only a web address is handed to the system.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        log().warning("PhoneSettings: the " + what + " link \"" + url +
                      "\" is no web address; it is not opened");
        tell(linkMessage, "链接打不开，群号：" + GROUP_NUMBER);
        return;
    }
    if (!engine().platform().openURL(url)) {
        log().warning("PhoneSettings: the system could not open " + url);
        tell(linkMessage, "浏览器没有打开，群号：" + GROUP_NUMBER);
        return;
    }
    log().info("PhoneSettings: opened " + url);
    tell(linkMessage, "已在浏览器中打开", true);
}

void PhoneSettings::JoinQQGroup() {
    openLink(link(groupLinkKey, defaultGroupLink), "players' group");
}

void PhoneSettings::JoinXHSGroup() {
    openLink(link(makersLinkKey, defaultMakersLink), "makers' page");
}

// --- slots

void PhoneSettings::chooseSlot(const std::string& fileName) {
    std::string hint = phone::slotLabel(fileName);
    // The summary is added if it has been read. A slot pressed before Update reached it is asked
    // about with its label alone.
    if (auto known = summaries_.find(fileName); known != summaries_.end()) hint += "\n" + known->second.text;
    ask("读取这个存档？", hint + "\n小屋会回到那时的样子", false, [this, fileName] { openSlot(fileName); });
}

// Checks the name, the file and its content before anything is loaded, so a failure leaves the
// running game untouched. Success goes through the row's loadButton, or straight to LoadGame when
// no row matches.
void PhoneSettings::openSlot(const std::string& fileName) {
    auto* storage = engine::StorageModule::of(engine());
    DataPersistenceManager* persistence = links.persistence.get();
    if (!storage || !persistence) {
        log().error("PhoneSettings: no persistence manager; the slot " + fileName + " is not opened");
        return;
    }
    std::filesystem::path folder = slotFolderIn(storage->paths().persistentData);
    auto reList = [this](const std::string& message) {
        // Rebuilding the list clears slotsMessage, so the message has to be set afterwards.
        showLoadSlots();
        tell(slotsMessage, message);
    };
    // The name test comes first, so a text that is no slot name never reaches the disk.
    if (!isSlotName(fileName) || !engine::files::isFile(folder / fileName)) {
        log().warning("PhoneSettings: the save slot \"" + fileName + "\" is gone; the game goes on as it is");
        reList("这个存档已经不在了");
        return;
    }
    // Read it before leaving the house: a broken slot must not turn into a new game.
    FileDataHandler::Services services;
    services.log = &log();
    services.clock = &clock();
    FileDataHandler reader(folder.string(), fileName, persistence->useEncryption, services,
                           persistence->encryptionCodeWord);
    // A trial read whose result is just tested and then dropped; the load itself happens below.
    if (!reader.Load()) {
        log().warning("PhoneSettings: the save slot \"" + fileName +
                      "\" cannot be read; it stays on disk and the game goes on as it is");
        reList("这个存档读不出来，已保留原文件");
        return;
    }
    for (auto& slot : saveSlots) {
        auto* o = slot.get();
        auto* load = o ? o->getComponent<loadButton>() : nullptr;
        if (load && load->fileName == fileName) {
            load->loadButtonPressed();
            return;
        }
    }
    // Reached when no row carries this name on a loadButton, for instance when the template has
    // none.
    persistence->LoadGame(fileName);
}

} // namespace game
