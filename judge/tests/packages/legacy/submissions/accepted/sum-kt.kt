// A file name with a dash: kotlinc names its class Sum_ktKt.
fun main() {
    val (a, b) = readLine()!!.trim().split(" ").map { it.toLong() }
    println(a + b)
}
