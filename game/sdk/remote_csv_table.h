#pragma once
// A remote table whose rows go to one save block, which also keeps the table's applied version.

#include <utility>
#include <vector>

#include "game/sdk/remote_csv.h"
#include "game/sdk/remote_csv_rows.h"

namespace game {

template <class Block, class Row>
class RemoteCSVTable : public RemoteCSV {
public:
    // The rows: the designer's copy until a download replaces them.
    [[nodiscard]] const std::vector<Row>& Configs() const { return _configs; }

protected:
    [[nodiscard]] int versionLocal() const override { return Block::versionLocal().value(); }
    void SetVersionLocal(int version) override {
        Block::versionLocal().SetValue(version);
        Block::Save();
    }
    // Takes the parsed rows; none keeps the rows there were.
    bool TakeRows(RemoteRows<Row> parsed) {
        if (parsed.rows.empty()) return false;
        _configs = std::move(parsed.rows);
        return true;
    }

    std::vector<Row> _configs;
};

}  // namespace game
