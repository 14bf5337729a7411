/* startbench: starts a command over and over and reports its wall time
 * (median, min, max), its peak memory and how many runs a second one core
 * gives, next to the same for a reference command, in one run with the two
 * interleaved. Written in C so that its own size does not show in the
 * children's peak memory (a child's peak includes its parent's before exec).
 *
 *   startbench RUNS REFERENCE -- COMMAND [ARGS...]
 */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

struct result {
  double* wall; /* ms */
  int n;
  double cpu_ms; /* user + system of all runs */
  long peak_kb;
};

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void run_once(char** argv, struct result* r) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  double t0 = now_ms();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &fa, NULL, argv, environ) != 0) {
    perror(argv[0]);
    exit(1);
  }
  int status;
  struct rusage ru;
  memset(&ru, 0, sizeof ru);
  wait4(pid, &status, 0, &ru);
  r->wall[r->n++] = now_ms() - t0;
  r->cpu_ms += (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
               (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
  if (ru.ru_maxrss > r->peak_kb) r->peak_kb = ru.ru_maxrss;
  posix_spawn_file_actions_destroy(&fa);
}

static int by_value(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double report(const char* what, struct result* r) {
  double total = 0;
  for (int i = 0; i < r->n; ++i) total += r->wall[i];
  qsort(r->wall, (size_t)r->n, sizeof(double), by_value);
  double median = r->wall[r->n / 2];
  printf(
      "%-9s wall median %.2f ms (min %.2f, max %.2f); peak %ld KB; %.0f runs/s one after "
      "another, %.0f runs per CPU second\n",
      what, median, r->wall[0], r->wall[r->n - 1], r->peak_kb, 1000.0 * r->n / total,
      1000.0 * r->n / (r->cpu_ms > 1e-3 ? r->cpu_ms : 1e-3));
  return median;
}

int main(int argc, char** argv) {
  if (argc < 5 || strcmp(argv[3], "--") != 0) {
    fprintf(stderr, "usage: startbench RUNS REFERENCE -- COMMAND [ARGS...]\n");
    return 2;
  }
  int runs = atoi(argv[1]);
  if (runs < 1) runs = 1;
  char* ref[] = {argv[2], NULL};
  struct result a = {calloc((size_t)runs, sizeof(double)), 0, 0, 0};
  struct result b = {calloc((size_t)runs, sizeof(double)), 0, 0, 0};
  for (int i = 0; i < runs; ++i) {
    run_once(ref, &a);
    run_once(argv + 4, &b);
  }
  double ma = report("reference", &a), mb = report("command", &b);
  printf("ratio of medians %.2f\n", mb / ma);
  free(a.wall);
  free(b.wall);
  return 0;
}
