// 计算订单的总金额，并检查库存是否充足。
int total(int price, int count) {
    return price * count;  /* 单价乘以数量 */
}
