# Draws chart.png of an autoplay report: coins and income per minute over game time on a log
# scale, each machine and plot unlock marked with its name as the player reads it (events.csv's
# label column). Run by the report step with
#   gnuplot -e "dir='REPORT_DIR'" progress-chart.gp
if (!exists("dir")) dir = "."
set datafile separator ","
set terminal pngcairo size 1200,700 noenhanced font "DejaVu Sans,11"
set output dir."/chart.png"
set title "Progression under autoplay"
set xlabel "game time (hours)"
set ylabel "coins"
set logscale y
set format y "1e%T"
set grid ytics xtics
set key top left
set style line 1 lc rgb "#1f5fa8" lw 2
set style line 2 lc rgb "#d9822b" lw 2
set style line 3 lc rgb "#5a9e3a" lw 1 dt 2
positive(v) = (v > 0 ? v : NaN)
# The y range ends a decade above the largest balance or income, and the unlock marks run the
# full height of it.
stats dir."/minutes.csv" using 2 skip 1 nooutput name "coins"
stats dir."/minutes.csv" using 3 skip 1 nooutput name "income"
top = 10 ** ceil(log10((coins_max > income_max ? coins_max : income_max) > 1 ? \
                       (coins_max > income_max ? coins_max : income_max) : 10) + 0.5)
set yrange [1:top]
plot dir."/minutes.csv" using ($1/60.0):(positive($2)) skip 1 with lines ls 1 title "coins", \
     dir."/minutes.csv" using ($1/60.0):(positive($3)) skip 1 with lines ls 2 title "income per minute", \
     dir."/events.csv" using ($1/3600.0):(strcol(2) eq "unlock" || strcol(2) eq "plot_unlock" ? 1 : NaN):(0):(top) skip 1 with vectors nohead ls 3 title "unlocks", \
     dir."/events.csv" using ($1/3600.0):(strcol(2) eq "unlock" || strcol(2) eq "plot_unlock" ? 10 : NaN):6 skip 1 with labels rotate by 90 left offset 0.6,0 tc rgb "#3a6e2a" notitle
