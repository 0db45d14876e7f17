#pragma once
// GameTasksContainer: the authored task list (assets/tasks/tasks.json), in the order the
// controller creates the tasks.
#include "tasks/GameTaskData.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace game {

class ContentReader;

class GameTasksContainer {
public:
    static constexpr const char* FileName = "tasks/tasks.json";  // under the assets folder

    GameTasksContainer() = default;
    explicit GameTasksContainer(std::vector<std::unique_ptr<GameTaskData>> tasks) : _tasks(std::move(tasks)) {}

    const std::vector<std::unique_ptr<GameTaskData>>& GetTasks() const { return _tasks; }
    void Add(std::unique_ptr<GameTaskData> task) { _tasks.push_back(std::move(task)); }

    // Every problem is recorded in the reader (file, path, what is wrong); faulty tasks are left out.
    static GameTasksContainer Read(ContentReader& reader);
    // Throws ContentError naming every problem.
    static GameTasksContainer Load(const std::filesystem::path& file);

private:
    std::vector<std::unique_ptr<GameTaskData>> _tasks;
};

// --check-data: the task list; one line per problem, true when there were none.
bool CheckTasksData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
