/*
 * Makes a job of every sprite and font, takes each atlas from the cache or bakes it, and installs
 * it in the output folder. The jobs are listed one after another, run in parallel, and at the end
 * atlases that no job names are deleted. Their bake functions hold references into `sources`,
 * whose sprites and fonts must stay where they are until all jobs have run.
 */
#include "bake/atlases.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "bake/parallel.h"

namespace tessaryn::bake {
namespace {

// Raise this whenever the same source is to give another atlas.
constexpr int format_version = 3;

struct Job {
  std::string name;
  std::string content;
  double effort = 0;
  std::function<Atlas()> bake;
};

// Makes another build that wants the same atlas wait for it.
class Claim {
 public:
  explicit Claim(const Path& file)
      : lock_(file.string() + ".lock"), descriptor_(open(lock_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    flock(descriptor_, LOCK_EX);
  }
  Claim(const Claim&) = delete;
  ~Claim() {
    unlink(lock_.c_str());
    close(descriptor_);
  }

 private:
  Path lock_;
  int descriptor_;
};

Path cached_atlas(const Job& job, const Path& cache) {
  const std::size_t hash = std::hash<std::string>{}(std::to_string(format_version) + job.content);
  const Path file = cache / (job.name + "-" + std::to_string(hash) + ".atlas");
  if (exists(file)) return file;
  const Claim claim(file);
  // Looks again now that the lock is held, since another build may have written the atlas during
  // the wait.
  if (!exists(file)) write_file(file, encode_atlas(job.bake()));
  return file;
}

void install(const Path& cached, const Path& file) {
  std::error_code failure;
  if (equivalent(cached, file, failure)) return;
  // The old file may be a hard link to another cached atlas, which writing over it would change as
  // well.
  remove(file);
  create_hard_link(cached, file, failure);
  // Hard links cannot cross file systems, so a copy takes over there.
  if (failure) copy_file(cached, file);
}

std::vector<Job> jobs_for(Sources& sources) {
  const Kit kit(kit_folder);
  std::vector<Job> jobs;
  for (auto& [set, sprites] : sources.sets) {
    for (SpriteSource& sprite : sprites) {
      sprite.borrow_from(kit);
      const double area = sprite.bounds.width() * sprite.bounds.height() * sprite.frames;
      jobs.push_back({sprite.name, sprite.content(), area, [&sprite] { return sprite.bake(); }});
    }
  }
  for (const FontSource& font : sources.fonts) {
    jobs.push_back({font.name, font.content(), 0, [&font] { return font.bake(); }});
  }
  return jobs;
}

}  // namespace

void write_atlases(Sources& sources, const Path& folder, const Path& cache) {
  create_directories(folder);
  create_directories(cache);
  std::vector<Job> jobs = jobs_for(sources);
  // Starting with the largest sprites keeps a long job from being left over while the other
  // workers have run out; fonts, with an effort of 0, come last.
  std::ranges::sort(jobs, std::greater{}, &Job::effort);
  in_parallel(jobs.size(), [&](std::size_t i) {
    install(cached_atlas(jobs[i], cache), folder / (jobs[i].name + ".atlas"));
  });

  for (const Path& file : files_in(folder, ".atlas")) {
    if (std::ranges::count(jobs, file.stem().string(), &Job::name) == 0) remove(file);
  }
}

}  // namespace tessaryn::bake
