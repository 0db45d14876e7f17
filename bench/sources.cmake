# jh_bench(<name> <sources...>) per benchmark
jh_bench(jh_bench_loop LoopBench.cpp)
