#pragma once

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "framework/core/RunState.h"
#include "framework/core/TypeName.h"
#include "framework/data/tables/BaseConfig.h"
#include "framework/data/tables/CSVData.h"
#include "framework/data/tables/ConfigEditorItem.h"
#include "framework/data/tables/ConfigUtil.h"
#include "framework/data/tables/IConfig.h"
#include "framework/data/tables/PopUpDataCollection.h"
#include "framework/data/tables/RecordRow.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace OrlimGame {

namespace Detail {

/// A table's records are values (a missing id gives the all-zero record) or shared objects (a missing id gives
/// null); either way their fields are found through their description.
template <typename VO>
struct TableRecord {
    using Record = VO;
    static constexpr bool shared = false;
};
template <typename R>
struct TableRecord<std::shared_ptr<R>> {
    using Record = R;
    static constexpr bool shared = true;
};

template <typename R>
std::shared_ptr<const Engine::TypeInfo> DescriptionOf() {
    if constexpr (Engine::DescribedRecord<R>) {
        return std::shared_ptr<const Engine::TypeInfo>(std::shared_ptr<const Engine::TypeInfo>(),
                                                       &Engine::RecordDescription<R>());
    } else {
        static_assert(std::is_base_of_v<Engine::Object, R>, "a table's record type must be described");
        Engine::Application* application = Engine::Application::Current();
        return application ? application->Types().Find<R>() : nullptr;
    }
}

/// The decimal text of an object's identity, the label of an item until its table names it.
inline std::string IdentityText(const void* object) {
    return std::to_string(std::hash<const void*>{}(object));
}

} // namespace Detail

/// The base of a configuration table: one record per id read from one CSV resource, a default record for an id
/// that is not there, the records in file order, and one instance per run when T names the table's class. A table
/// implements OnDecodeCSVHandle to read a row and OnProviderEditorItemHandle to label an editor item.
template <typename VO, typename T = void>
class CSVConfig : public BaseConfig, public IConfig {
    using Traits = Detail::TableRecord<VO>;
    using Record = typename Traits::Record;

public:
    CSVConfig() = default;
    /// Reads the file on first use.
    explicit CSVConfig(std::string fileName) : BaseConfig(std::move(fileName)) {}

    /// The table's one instance in this run, made and read on first use.
    template <typename Table = T>
        requires(!std::is_void_v<Table>)
    static Table& Instance() {
        Table& table = *RunState::Of().Single<Table>();
        // Made whole now, so the subclass's decoder can run.
        static_cast<CSVConfig&>(table).EnsureRead();
        return table;
    }

    /// The record of that id; the default record for an empty or unknown id.
    const VO& GetData(std::string_view key) {
        EnsureRead();
        const VO* found = key.empty() ? nullptr : csvData.GetDataBy(key);
        return found ? *found : defaultRecord;
    }
    const VO& GetData(int key) { return GetData(std::to_string(key)); }
    /// The record of that id, or nothing for an empty or unknown id: for callers to whom a missing row is no row.
    const VO* Find(std::string_view key) {
        EnsureRead();
        return key.empty() ? nullptr : csvData.GetDataBy(key);
    }
    bool HasData(std::string_view key) {
        EnsureRead();
        return csvData.HasData(key);
    }
    /// Every record in file order; the same list until the table is read again.
    const std::vector<VO>& ConfigList() {
        EnsureRead();
        if (!cfgList) {
            cfgList.emplace();
            for (const auto& [id, record] : csvData.ItemList()) {
                cfgList->push_back(record);
            }
        }
        return *cfgList;
    }
    const std::vector<VO>& GetConfigList() { return ConfigList(); }
    const std::vector<std::string>& Headers() {
        EnsureRead();
        return _headers;
    }
    void SetHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::optional<std::vector<std::string>>& Comments() {
        EnsureRead();
        return _comments;
    }
    void SetComments(std::optional<std::vector<std::string>> comments) { _comments = std::move(comments); }
    /// The ids of the table for an inspector's choice.
    std::vector<PopUpDataCollection> SelectionIdList();

    std::vector<RecordHandle> ConfigItems() override {
        std::vector<RecordHandle> items;
        for (const VO& record : ConfigList()) {
            items.push_back(ToHandle(record));
        }
        return items;
    }
    const std::string& FileName() const override { return BaseConfig::FileName(); }
    std::string IdName() override { return Headers().empty() ? "" : Headers().front(); }
    std::vector<std::shared_ptr<ConfigEditorItem>>& EditorItems() override { return editorItems; }
    CSV::Row GetTableData(const RecordHandle& vo) override {
        CSV::Row row = RecordRow::ToRow(vo);
        if (auto record = FromHandle(vo)) {
            OnProviderTableDataHandle(row, *record);
        }
        return row;
    }
    std::shared_ptr<ConfigEditorItem> Clone(const ConfigEditorItem& item) override;
    std::shared_ptr<ConfigEditorItem> Create() override;
    void InitEditorItems() override;

protected:
    virtual VO OnDecodeCSVHandle(CSVLine& data, std::string& key) = 0;
    virtual void OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const VO& vo) = 0;
    virtual void OnProviderTableDataHandle(CSV::Row& /*tableData*/, const VO& /*vo*/) {}

    void OnParserHandle(const CSV& csv) override {
        _headers = csv.Headers();
        _comments = csv.Comments();
        csvData.InitCSV(csv, [this](CSVLine& line, std::string& key) { return OnDecodeCSVHandle(line, key); });
    }
    /// A table that caches more calls this first and then forgets its own caches.
    void OnParserResetHandle() override {
        BaseConfig::OnParserResetHandle();
        cfgList.reset();
        csvData.Clear();
    }

    CSVData<VO> csvData;

private:
    static RecordHandle ToHandle(const VO& record) {
        if constexpr (Traits::shared) {
            return {std::const_pointer_cast<std::remove_const_t<Record>>(record), Detail::DescriptionOf<Record>(),
                    TypeName(typeid(Record))};
        } else {
            return {std::make_shared<VO>(record), Detail::DescriptionOf<Record>(), TypeName(typeid(Record))};
        }
    }
    /// The record a handle holds when it is of this table's type.
    static std::optional<VO> FromHandle(const RecordHandle& handle) {
        auto type = Detail::DescriptionOf<Record>();
        if (!handle || !handle.type || !type || handle.type->type != type->type) {
            return std::nullopt;
        }
        if constexpr (Traits::shared) {
            return std::static_pointer_cast<Record>(handle.value);
        } else {
            return *std::static_pointer_cast<VO>(handle.value);
        }
    }
    static RecordHandle CopyRecord(const RecordHandle& handle);

    std::optional<std::vector<VO>> cfgList;
    std::vector<std::string> _headers;
    std::optional<std::vector<std::string>> _comments;
    std::vector<std::shared_ptr<ConfigEditorItem>> editorItems;
    const VO defaultRecord{};
};

template <typename VO, typename T>
std::vector<PopUpDataCollection> CSVConfig<VO, T>::SelectionIdList() {
    if (editorItems.empty()) {
        InitEditorItems();
    }
    return ConfigUtil::GetConfigDropdownList(*this);
}

template <typename VO, typename T>
void CSVConfig<VO, T>::InitEditorItems() {
    editorItems.clear();
    for (const VO& record : ConfigList()) {
        auto item = std::make_shared<ConfigEditorItem>();
        item->data = ToHandle(record);
        item->displayName = Detail::IdentityText(item->data.value.get());
        OnProviderEditorItemHandle(*item, record);
        editorItems.push_back(std::move(item));
    }
}

template <typename VO, typename T>
std::shared_ptr<ConfigEditorItem> CSVConfig<VO, T>::Create() {
    auto item = std::make_shared<ConfigEditorItem>();
    VO record{};
    if constexpr (Traits::shared) {
        if constexpr (std::is_base_of_v<Engine::Object, Record>) {
            auto type = Detail::DescriptionOf<Record>();
            record = type && type->create ? std::dynamic_pointer_cast<Record>(type->create()) : nullptr;
        } else {
            record = std::make_shared<Record>();
        }
    }
    item->data = ToHandle(record);
    item->displayName = Detail::IdentityText(item.get());
    item->CsvConfig = weak_from_this();
    OnProviderEditorItemHandle(*item, record);
    return item;
}

template <typename VO, typename T>
RecordHandle CSVConfig<VO, T>::CopyRecord(const RecordHandle& handle) {
    auto record = FromHandle(handle);
    if (!record) {
        return {};
    }
    if constexpr (!Traits::shared) {
        return ToHandle(*record);
    } else if constexpr (std::is_copy_constructible_v<Record>) {
        return ToHandle(*record ? std::make_shared<Record>(**record) : nullptr);
    } else {
        if (!*record || !handle.type->create) {
            return {};
        }
        auto made = std::dynamic_pointer_cast<Record>(handle.type->create());
        Engine::CopyFields(*handle.type, record->get(), made.get(), Engine::CopyContext());
        return ToHandle(made);
    }
}

template <typename VO, typename T>
std::shared_ptr<ConfigEditorItem> CSVConfig<VO, T>::Clone(const ConfigEditorItem& item) {
    auto clone = std::make_shared<ConfigEditorItem>(item);
    clone->data = CopyRecord(item.data);
    clone->displayName = Detail::IdentityText(clone.get());
    if (auto record = FromHandle(clone->data)) {
        OnProviderEditorItemHandle(*clone, *record);
    }
    return clone;
}

} // namespace OrlimGame
