# jh_bench(<name> <sources...>) per benchmark
jh_bench(jh_bench_loop LoopBench.cpp)
jh_bench(jh_bench_store StoreBench.cpp)
jh_bench(jh_bench_economy EconomyBench.cpp)
jh_bench(jh_bench_tweens TweenBench.cpp)
jh_bench(jh_bench_physics PhysicsBench.cpp)
jh_bench(jh_bench_ui UiBench.cpp)
if(TARGET jh_window)
endif()
