# jh_bench(<name> <sources...>) per benchmark
